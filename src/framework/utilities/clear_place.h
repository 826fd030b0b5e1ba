#pragma once

#include <span>

#include "engine/core/math.h"

namespace framework {

/// Where on the screen a box of `halfSize` about `point` should go so that it is inside `screen` and under none of
/// `covers`: the nearest such place. Where the box has no room, a box of half that size is placed, and failing that
/// the point alone; `point` itself when it is clear already or has no clear place at all.
glm::vec2 NearestClearPlace(glm::vec2 point, glm::vec2 halfSize, const engine::Rect& screen,
                            std::span<const engine::Rect> covers);

}  // namespace framework
