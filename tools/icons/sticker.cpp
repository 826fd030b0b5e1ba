/*
 * Finds the box around a picture's ink and draws a border around its solid parts. WithBorder reads
 * the untouched picture and writes to a copy, or each new border pixel would count as solid and
 * the border would spread.
 */
#include "icons/sticker.h"

namespace icons {
namespace {

using engine::Color;
using engine::Picture;
using engine::Pixel;

/// Fainter pixels, such as those of steam, get no border.
constexpr int kSolidAlpha = 200;

bool IsNearSolid(const Picture& picture, glm::ivec2 pixel, int distance) {
  // Keeps the search inside the picture: around x = 2 with a distance of 12, it begins at column
  // 0.
  const glm::ivec2 first = glm::max(pixel - distance, 0);
  const glm::ivec2 last = glm::min(pixel + distance, picture.Size() - 1);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      // Makes the reach round, not square: at a distance of 4, an offset of (3, 3) is 4.24 away
      // and does not count.
      if (picture.At(x, y).a >= kSolidAlpha && glm::length(glm::vec2(x, y) - glm::vec2(pixel)) <= float(distance))
        return true;
    }
  }
  return false;
}

}  // namespace

std::optional<engine::Rect> InkBounds(const Picture& picture) {
  std::optional<engine::Rect> bounds;
  for (int y = 0; y < picture.Size().y; ++y) {
    for (int x = 0; x < picture.Size().x; ++x) {
      const engine::Rect pixel{glm::vec2(x, y), glm::vec2(x + 1, y + 1)};
      if (picture.At(x, y).a > 0) bounds = bounds.value_or(pixel).Including(pixel);
    }
  }
  return bounds;
}

Picture WithBorder(const Picture& picture, int width, Color color) {
  Picture bordered = picture;
  for (int y = 0; y < picture.Size().y; ++y) {
    for (int x = 0; x < picture.Size().x; ++x) {
      if (!IsNearSolid(picture, {x, y}, width)) continue;
      const Pixel ink = picture.At(x, y);
      // Lays the ink over the border colour: alpha 255 keeps the ink, 0 gives the plain border.
      bordered.At(x, y) = Pixel::From(engine::Lerp(color, Color::FromBytes(ink.r, ink.g, ink.b), float(ink.a) / 255));
    }
  }
  return bordered;
}

}  // namespace icons
