#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace engine {

/// A finger's number, or `kMouse`.
using PointerId = int64_t;
inline constexpr PointerId kMouse = -1;

/// The mouse or one finger, as of this frame.
struct Pointer {
  PointerId id = kMouse;
  glm::vec2 position{0};  ///< In pixels from the bottom left corner of the screen.
  bool isHeld = false;
  bool wentDown = false;
  bool wentUp = false;
  bool isCancelled = false;  ///< It was taken away rather than let go, so its press is no click.

  bool IsTouch() const { return id != kMouse; }
  /// This is its last frame.
  bool IsLeaving() const { return isCancelled || (IsTouch() && !isHeld); }
};

}  // namespace engine
