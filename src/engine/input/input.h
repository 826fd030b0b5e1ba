#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/input/key.h"
#include "engine/input/pointer.h"

namespace engine {

/// What the player does in this frame. Positions are pixels from the bottom left corner of the screen.
class Input {
 public:
  /// Of the mouse or, while fingers are down, of the point between them.
  static glm::vec2 PointerPosition();
  /// The mouse's main button or any finger.
  static bool PointerHeld();
  static bool PointerWentDown();
  static bool PointerWentUp();

  /// Where the fingers are that are down, oldest first.
  static std::vector<glm::vec2> Touches();
  static int TouchCount() { return int(Touches().size()); }
  static std::span<const Pointer> Pointers();
  /// Steps of the wheel; positive is away from the player.
  static float Wheel();

  static bool KeyHeld(Key key);
  static bool KeyWentDown(Key key);
  static bool KeyWentUp(Key key);
  /// In order and with the keyboard's repeats; '\b' stands for Backspace and '\n' for Enter.
  static const std::string& TypedText();
};

}  // namespace engine
