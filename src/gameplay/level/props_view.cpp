#include "gameplay/level/props_view.h"

namespace gameplay {
namespace {

constexpr float kFramedAspect = 16.f / 9;

/// `value` moved into [low, high], or to its middle where the range is the wrong way round.
float ClampOrCenter(float value, float low, float high) {
  return low <= high ? std::clamp(value, low, high) : (low + high) / 2;
}

}  // namespace

PropsView FramePropsView(glm::vec2 center, float size, const engine::Rect& mustSee, float aspect, float freeBottom,
                         float freeTop) {
  const float band = freeTop - freeBottom;
  const float ortho =
      std::max({size * kFramedAspect / aspect, mustSee.Height() / (2 * band), mustSee.Width() / (2 * aspect)});
  const float halfWidth = ortho * aspect;
  center.x = ClampOrCenter(center.x, mustSee.max.x - halfWidth, mustSee.min.x + halfWidth);
  // The bottom of the view is at center.y - ortho, the free band's at 2 ortho freeBottom above that.
  center.y = ClampOrCenter(center.y, mustSee.max.y + ortho - 2 * ortho * freeTop,
                           mustSee.min.y + ortho - 2 * ortho * freeBottom);
  return {center, ortho};
}

}  // namespace gameplay
