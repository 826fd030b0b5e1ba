#pragma once

#include <string_view>

#include "engine/core/value.h"

namespace engine {

enum class Extent { Whole, TopNode };

/// The template at `path` as plain nodes: its parameters filled in, and every "include", "extends", "override" and
/// "repeat" carried out.
Value ExpandTemplate(std::string_view path, Extent extent = Extent::Whole);
/// The same for a node that comes from no file.
Value ExpandNode(const Value& node);

}  // namespace engine
