#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// The area that the game draws to: the window, or its stand-in when there is none.
/// Screen coordinates are pixels, from the bottom left corner, y up.
class Screen {
 public:
  static glm::ivec2 Size();
  static int Width() { return Size().x; }
  static int Height() { return Size().y; }
  static float Aspect() { return float(Width()) / float(Height()); }
  /// The whole of it, in its own coordinates.
  static Rect Area() { return {glm::vec2(0), glm::vec2(Size())}; }
  static float Dpi();

  /// For the window, or whatever stands in for it. A side is never less than one pixel.
  static void SetSize(glm::ivec2 size);
  static void SetDpi(float dpi);
  static void StartService(glm::ivec2 size);
};

/// "1280x720". None if it is anything else, or no size that a screen could have.
std::optional<glm::ivec2> ParseScreenSize(std::string_view text);

}  // namespace engine
