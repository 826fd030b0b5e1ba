#pragma once

#include "engine/ui/pointer/pointer_handler.h"
#include "engine/ui/widget.h"

namespace engine {

/// A widget that answers the pointer over its whole rectangle, and shows when it is hovered, pressed or disabled.
/// Subclasses that override a hook call this class's too.
class Selectable : public Widget, public PointerHandler {
 public:
  /// How the node and all below it show the state.
  enum class Transition { None, Tint, TintAndSink };

  /// One that is not still keeps the pointer from what lies under it.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  bool IsPressed() const { return _presses > 0; }
  void SetTransition(Transition transition) { _transition = transition; }
  /// Whether it only learns of enter and exit, and leaves the pointer to what lies under it.
  void SetPassThrough(bool passThrough) { _passThrough = passThrough; }

  void Describe(Fields& fields) override;
  void Affect(Appearance& appearance) override;
  PointerUse UseOfPointer() const override { return _passThrough ? PointerUse::Observes : PointerUse::Takes; }
  void OnPointerEnter(const PointerEvent&) override { ++_hovers; }
  void OnPointerExit(const PointerEvent&) override { --_hovers; }
  void OnPointerDown(const PointerEvent&) override { ++_presses; }
  void OnPointerUp(const PointerEvent&) override { --_presses; }

 private:
  void FollowState();

  bool _interactable = true;
  bool _passThrough = false;
  Transition _transition = Transition::TintAndSink;
  int _hovers = 0;
  int _presses = 0;
  float _hoverShown = 0;  ///< From 0 to 1, like the next.
  float _pressShown = 0;
  double _shownAt = 0;
};

}  // namespace engine
