#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// The area that the game draws to: the window, or its stand-in when there is none.
/// Screen coordinates are pixels, from the bottom left corner, y up.
class Screen {
 public:
  static glm::ivec2 Size();
  static int Width() { return Size().x; }
  static int Height() { return Size().y; }
  static float Aspect() { return float(Width()) / float(Height()); }
  static float Dpi();

  /// For the window, or whatever stands in for it. A side is never less than one pixel.
  static void SetSize(glm::ivec2 size);
  static void SetDpi(float dpi);
};

}  // namespace engine
