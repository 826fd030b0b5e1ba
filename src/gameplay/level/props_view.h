#pragma once

#include "engine/core/math.h"

namespace gameplay {

/// Where the camera looks while props are placed.
struct PropsView {
  glm::vec2 center{0};
  float orthographicSize = 0;
};

/// What a level's own framing (`center` and `size`, chosen for a 16:9 screen) becomes on a screen of `aspect`: as wide
/// as the framing on every shape, then widened and moved as far as it takes for `mustSee` to lie in the band of the
/// screen that the controls leave free, from `freeBottom` to `freeTop` (fractions of the screen's height).
PropsView FramePropsView(glm::vec2 center, float size, const engine::Rect& mustSee, float aspect, float freeBottom,
                         float freeTop);

}  // namespace gameplay
