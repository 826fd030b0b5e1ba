#pragma once

namespace engine {

/// The keys that mean something by themselves. Letters arrive as text.
enum class Key {
  None,
  Escape,
  Menu,
  Enter,
  Backspace,
  Delete,
  Space,
  BackQuote,
  Minus,
  Equals,
  Left,
  Right,
  Up,
  Down,
  PageUp,
  PageDown,
};

inline constexpr int kKeyCount = int(Key::PageDown) + 1;

}  // namespace engine
