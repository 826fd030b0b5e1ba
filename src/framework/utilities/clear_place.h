#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Node;
}  // namespace engine

namespace framework {

/// Where on the screen a box of `halfSize` about `point` should go so that it is inside `screen` and under none of
/// `covers`: the nearest such place. Where the box has no room, a box of half that size is placed, and failing that
/// the point alone; `point` itself when it is clear already or has no clear place at all.
glm::vec2 NearestClearPlace(glm::vec2 point, glm::vec2 halfSize, const engine::Rect& screen,
                            std::span<const engine::Rect> covers);

/// Where on the screen those of `widgets` that are shown lie: what a place is to be kept clear of.
std::vector<engine::Rect> ShownAreas(std::span<const engine::Ref<engine::Node>> widgets);

}  // namespace framework
