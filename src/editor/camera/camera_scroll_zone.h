#pragma once

#include "engine/ui/selectable.h"

namespace editor {

/// A collider in the world, over which the camera may be dragged.
class CameraScrollZoneCollider : public engine::Component, public engine::PointerHandler {
 public:
  bool InZone() const { return _enters > 0; }

  void OnPointerEnter(const engine::PointerEvent&) override { ++_enters; }
  void OnPointerExit(const engine::PointerEvent&) override { --_enters; }

 private:
  int _enters = 0;
};

/// An area of a canvas, over which the camera may be dragged wherever no other widget covers it.
class CameraScrollZoneUI : public engine::Selectable {
 public:
  bool InZone() const { return _enters > 0; }

  void Awake() override {
    Selectable::Awake();
    SetTransition(Transition::None);
  }
  void OnPointerEnter(const engine::PointerEvent& event) override {
    Selectable::OnPointerEnter(event);
    ++_enters;
  }
  void OnPointerExit(const engine::PointerEvent& event) override {
    Selectable::OnPointerExit(event);
    --_enters;
  }

 private:
  int _enters = 0;
};

}  // namespace editor
