#pragma once

#include "engine/core/color.h"

namespace engine {
class Node;
}

namespace gameplay {

/// Gives the level's ground pieces the ground colour, and the dust a lighter shade of it. Bounce pads and pistons are
/// ground too, but keep their own look. This is the gameplay half of `App::SetLevelColors`.
void PaintLevel(engine::Node& level, engine::Color ground);

}  // namespace gameplay
