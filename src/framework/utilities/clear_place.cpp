/*
 * Looks for room on the screen by trying a small grid of candidate places instead of scanning the
 * screen. The public search calls the search for one box with ever smaller boxes, and that one
 * tests each candidate against the screen and the covers. The areas of the shown widgets can serve
 * as those covers.
 */
#include "framework/utilities/clear_place.h"

#include <limits>
#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace framework {
namespace {

bool IsClear(const engine::Rect& box, const engine::Rect& screen, std::span<const engine::Rect> covers) {
  if (!screen.Contains(box.min) || !screen.Contains(box.max)) return false;
  // Touching a cover's edge leaves the box clear of it.
  return std::ranges::none_of(covers, [&](const engine::Rect& cover) {
    return box.min.x < cover.max.x && box.max.x > cover.min.x && box.min.y < cover.max.y && box.max.y > cover.min.y;
  });
}

std::optional<glm::vec2> NearestPlaceForBox(glm::vec2 point, glm::vec2 halfSize, const engine::Rect& screen,
                                            std::span<const engine::Rect> covers) {
  const auto clearAt = [&](glm::vec2 place) {
    return IsClear(engine::Rect::FromCenter(place, halfSize * 2.f), screen, covers);
  };
  // The grid below is built only if the box cannot stay where it is.
  if (clearAt(point)) return point;
  // The nearest clear place has each of its coordinates where it was, or against an edge of the screen or of a cover.
  std::vector<float> xs{point.x, screen.min.x + halfSize.x, screen.max.x - halfSize.x};
  std::vector<float> ys{point.y, screen.min.y + halfSize.y, screen.max.y - halfSize.y};
  // Each cover adds two values per axis, so two covers make 7 by 7, or 49, candidates.
  for (const engine::Rect& cover : covers) {
    xs.insert(xs.end(), {cover.min.x - halfSize.x, cover.max.x + halfSize.x});
    ys.insert(ys.end(), {cover.min.y - halfSize.y, cover.max.y + halfSize.y});
  }
  std::optional<glm::vec2> nearest;
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (const float x : xs) {
    for (const float y : ys) {
      const glm::vec2 place{x, y};
      const float distance = glm::distance(place, point);
      // The cheap comparison comes first, and being strict it keeps the earlier of two equally
      // near places. On a screen from 0 to 100, with the point at (50, 50), a half size of 10 and
      // a cover from 40 to 60 both ways, (50, 30) and (50, 70) are both 20 away, and (50, 30)
      // wins.
      if (distance < nearestDistance && clearAt(place)) {
        nearest = place;
        nearestDistance = distance;
      }
    }
  }
  return nearest;
}

}  // namespace

glm::vec2 NearestClearPlace(glm::vec2 point, glm::vec2 halfSize, const engine::Rect& screen,
                            std::span<const engine::Rect> covers) {
  // With a share of 0 the box shrinks to the point, which may still move to a cover's edge.
  for (const float share : {1.f, 0.5f, 0.f}) {
    if (const auto place = NearestPlaceForBox(point, halfSize * share, screen, covers)) return *place;
  }
  return point;
}

std::vector<engine::Rect> ShownAreas(std::span<const engine::Ref<engine::Node>> widgets) {
  std::vector<engine::Rect> areas;
  for (engine::Node* widget : widgets) {
    // Null entries and inactive widgets cover nothing.
    if (widget && widget->IsActive()) areas.push_back(engine::RectTransform::Of(*widget).ScreenArea());
  }
  return areas;
}

}  // namespace framework
