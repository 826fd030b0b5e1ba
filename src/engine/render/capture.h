#pragma once

#include <functional>
#include <glm/vec2.hpp>

#include "engine/render/picture.h"

namespace engine {

class Painter;

/// Runs `draw` on a transparent target of `size` pixels and reads the result back. Needs no window.
/// Throws if nothing can be rendered at that size. Not to be called from within other drawing.
Picture Capture(glm::ivec2 size, const std::function<void(Painter&)>& draw);

}  // namespace engine
