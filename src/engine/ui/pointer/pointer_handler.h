#pragma once

#include "engine/input/pointer.h"

namespace engine {

struct PointerEvent {
  PointerId id = kMouse;
  glm::vec2 position{0};  ///< In pixels from the bottom left corner of the screen, as the others are.
  glm::vec2 pressPosition{0};
  glm::vec2 delta{0};  ///< Since the last frame.
};

/// For a component that wants pointer events, be it on a canvas or at or above a collider in the world.
///
/// A press goes to all handlers of the nearest node that has any, at or above what was hit. Enter and exit go to those
/// further up too. Whoever got a down or an enter gets the up or the exit, even if hidden by then.
class PointerHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After the up, if that was over the pressed node and the press became no drag.
  virtual void OnPointerClick(const PointerEvent&) {}

  /// The nearest handler that says so gets a press once it has moved a little; the press then ends for the others.
  virtual bool TakesDrags() const { return false; }
  /// Whether a press is its drag from the start, as one is that stops a moving list.
  virtual bool IsCatching() const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  /// In every frame of the drag.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// False leaves the wheel's steps to the handlers above.
  virtual bool OnWheel(float /*steps*/) { return false; }

 protected:
  ~PointerHandler() = default;
};

}  // namespace engine
