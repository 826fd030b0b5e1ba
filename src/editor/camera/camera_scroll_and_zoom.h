#pragma once

#include "editor/camera/camera_scroll_zone.h"
#include "engine/input/key.h"
#include "engine/render/camera.h"

namespace editor {

/// What zooming changes.
enum class CameraZoomType { Orthographic, PositionZ, FieldOfView };

/// A free camera: dragging pans it, and the wheel, two keys or a pinch zoom it.
class CameraScrollAndZoom : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Update() override;

  engine::Camera& Camera();
  /// Always, if there are no zones.
  bool PointerInZone() const;
  glm::vec2 ClampToScrollArea(glm::vec2 point) const { return glm::clamp(point, ScrollArea.min, ScrollArea.max); }

  /// Positive zooms out.
  void Zoom(float amount);
  float GetZoom();
  void SetZoom(float zoom);

  float ScrollZ = 0;           ///< The depth of what is dragged. The view is flat, so all depths drag alike.
  float ScrollThreshold = 10;  ///< Pixels that a press has to move before it pans.
  engine::Rect ScrollArea{{-50, -50}, {50, 50}};
  bool Inertia = false;
  float InertiaRate = 1;  ///< The glide's decay, per second.
  CameraZoomType ZoomType = CameraZoomType::Orthographic;
  bool IsZoomToCursor = true;
  bool IsZoomByMouseWheel = true;
  engine::Key ZoomInKey = engine::Key::None;
  engine::Key ZoomOutKey = engine::Key::None;
  float MinZoom = 1;
  float MaxZoom = 100;
  float MouseWheelZoomSpeed = 1;  ///< Per step.
  float KeysZoomSpeed = 10;       ///< Per second.
  float TouchesZoomSpeed = 1;
  bool IsLinearZoomSpeed = false;  ///< If not, steps grow threefold towards `MaxZoom`.
  engine::Ref<CameraScrollZoneCollider> ScrollZoneCollider;
  engine::Ref<CameraScrollZoneUI> ScrollZoneUI;

 private:
  void ZoomByWheelAndKeys();
  void FollowTouches();
  void Press();
  void Pan();
  void MoveBy(glm::vec2 shift);
  void RememberCursor();
  engine::Routine InertiaScroll();

  engine::Ref<engine::Camera> _camera;

  // In the world, and those that end in 2D on the screen.
  glm::vec2 _cursorPosition{0};
  glm::vec2 _lastCursorPosition{0};
  glm::vec2 _cursorPosition2D{0};
  glm::vec2 _lastCursorPosition2D{0};
  glm::vec2 _startCursorPosition2D{0};

  int _touches = 0;
  float _lastPinch = 0;  ///< Pixels between the first two fingers.
  bool _isDrag = false;  ///< The press has passed the threshold.
  bool _isMoving = false;
  bool _isStartInZone = true;
  glm::vec2 _scrollShift{0};  ///< The last step of the pan, with which a glide goes on.
};

}  // namespace editor
