#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace icons {

/// The box, in pixels from the top left, around all that is not transparent; none if nothing is.
std::optional<engine::Rect> InkBounds(const engine::Picture& picture);

/// The picture with a border `width` pixels wide around its silhouette, which makes dark things read on a dark card.
engine::Picture WithBorder(const engine::Picture& picture, int width, engine::Color color);

}  // namespace icons
