#pragma once

#include "engine/core/math.h"
#include "engine/render/picture.h"

// Questions about a capture, in screen coordinates: from the bottom left corner, y up.
namespace test {

engine::Pixel PixelAt(const engine::Picture& picture, glm::vec2 point);
/// The area that was drawn on, each pixel counting by its alpha.
float Coverage(const engine::Picture& picture);
/// Around the pixels that are more than half opaque.
engine::Rect InkBounds(const engine::Picture& picture);

}  // namespace test
