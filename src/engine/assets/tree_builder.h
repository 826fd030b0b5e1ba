#pragma once

#include <memory>

#include "engine/core/value.h"
#include "engine/scene/node.h"

namespace engine {

/// Makes the nodes and components of an expanded template and sets their fields. Nothing wakes.
std::unique_ptr<Node> BuildTree(const Value& top);

}  // namespace engine
