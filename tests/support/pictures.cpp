/*
 * Answers questions about a capture's pixels, turning y over because the callers count rows from
 * the bottom.
 */
#include "support/pictures.h"

namespace test {

engine::Pixel PixelAt(const engine::Picture& picture, glm::vec2 point) {
  return picture.At(int(point.x), picture.Size().y - 1 - int(point.y));
}

float Coverage(const engine::Picture& picture) {
  float sum = 0;
  for (const engine::Pixel& pixel : picture.Pixels()) sum += float(pixel.a) / 255;
  return sum;
}

engine::Rect InkBounds(const engine::Picture& picture) {
  // Starts inside out, so the first pixel found sets every edge; without one, this inverted box is
  // returned.
  engine::Rect ink{picture.Size(), {0, 0}};
  for (int y = 0; y < picture.Size().y; ++y) {
    for (int x = 0; x < picture.Size().x; ++x) {
      if (PixelAt(picture, {x, y}).a > 127) ink = ink.Including(engine::Rect{{x, y}, {x + 1, y + 1}});
    }
  }
  return ink;
}

}  // namespace test
