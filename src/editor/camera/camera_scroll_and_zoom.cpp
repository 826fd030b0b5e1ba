/*
 * Pans and zooms the camera from one Update per frame. The pan works in world coordinates: it
 * compares the point under the pointer with the one remembered from the frame before and moves the
 * camera by the difference. A zoom that is to follow the cursor only sets _isMoving, so that the
 * same pan corrects the position. When a pan ends and Inertia is on, InertiaScroll carries on with
 * its last step until that fades or a new press stops it.
 */
#include "editor/camera/camera_scroll_and_zoom.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace editor {
namespace {

using engine::Input;

constexpr float kPinchZoomPerScreen = 20;  ///< For fingers that close by the screen's height.
constexpr float kGlideEnd = 0.001f;        ///< The squared step at which a glide stops.
constexpr float kFarZoomSpeedUp = 2;       ///< Without linear zoom, it is this much faster, plus one, at the far end.

}  // namespace

void CameraScrollAndZoom::Describe(engine::Fields& fields) {
  fields.Add("scrollZ", ScrollZ);
  fields.Add("scrollThreshold", ScrollThreshold);
  fields.Add("scrollArea", ScrollArea);
  fields.Add("inertia", Inertia);
  fields.Add("inertiaRate", InertiaRate);
  fields.Add("zoomType", ZoomType);
  fields.Add("isZoomToCursor", IsZoomToCursor);
  fields.Add("isZoomByMouseWheel", IsZoomByMouseWheel);
  fields.Add("zoomInKey", ZoomInKey);
  fields.Add("zoomOutKey", ZoomOutKey);
  fields.Add("minZoom", MinZoom);
  fields.Add("maxZoom", MaxZoom);
  fields.Add("mouseWheelZoomSpeed", MouseWheelZoomSpeed);
  fields.Add("keysZoomSpeed", KeysZoomSpeed);
  fields.Add("touchesZoomSpeed", TouchesZoomSpeed);
  fields.Add("isLinearZoomSpeed", IsLinearZoomSpeed);
  fields.Add("scrollZoneCollider", ScrollZoneCollider);
  fields.Add("scrollZoneUI", ScrollZoneUI);
  fields.Add("camera", _camera);
}

void CameraScrollAndZoom::Update() {
  // _isMoving still holds the last frame's answer here, so a glide starts only if the pointer goes
  // up out of a movement. It is cleared for this frame's zoom or drag to set again.
  if (std::exchange(_isMoving, false) && Input::PointerWentUp()) StartRoutine(InertiaScroll());

  ZoomByWheelAndKeys();
  _cursorPosition2D = Input::PointerPosition();
  // Read after the wheel and key zoom, so that it is what the pointer covers in the zoomed view.
  _cursorPosition = Camera().ScreenToWorld(_cursorPosition2D);
  FollowTouches();
  if (Input::PointerWentDown()) Press();

  if (Input::PointerHeld()) {
    _isDrag = _isDrag || glm::distance(_startCursorPosition2D, _cursorPosition2D) > ScrollThreshold;
    _isMoving = (_isMoving || _isDrag) && _isStartInZone;
  } else if (_isMoving) {
    // A zoom: the pan is to bring back under the pointer what was there before.
    _lastCursorPosition -= Camera().ScreenToWorld(_lastCursorPosition2D) - _cursorPosition;
  }
  _isMoving = _isMoving && PointerInZone();
  if (_isMoving) Pan();
  RememberCursor();
}

engine::Camera& CameraScrollAndZoom::Camera() {
  if (!_camera) _camera = &RequireComponent<engine::Camera>();
  return *_camera;
}

bool CameraScrollAndZoom::PointerInZone() const {
  if (!ScrollZoneCollider && !ScrollZoneUI) return true;
  return (ScrollZoneCollider && ScrollZoneCollider->InZone()) || (ScrollZoneUI && ScrollZoneUI->InZone());
}

void CameraScrollAndZoom::Zoom(float amount) {
  const float zoom = GetZoom();
  if (!IsLinearZoomSpeed && MinZoom != MaxZoom) {
    // With the default limits of 1 and 100, a step that would land on 50.5 is doubled and one that
    // would land on 100 is tripled. Equal limits skip this, as they would divide by zero.
    amount *= 1 + kFarZoomSpeedUp * engine::Clamp01((zoom + amount - MinZoom) / (MaxZoom - MinZoom));
  }
  SetZoom(std::clamp(zoom + amount, MinZoom, MaxZoom));
  if (IsZoomToCursor) _isMoving = true;
}

float CameraScrollAndZoom::GetZoom() {
  if (ZoomType == CameraZoomType::PositionZ) return Camera().GetNode().Position().z;
  return ZoomType == CameraZoomType::FieldOfView ? Camera().FieldOfView() : Camera().OrthographicSize();
}

void CameraScrollAndZoom::SetZoom(float zoom) {
  switch (ZoomType) {
    case CameraZoomType::Orthographic:
      return Camera().SetOrthographicSize(zoom);
    case CameraZoomType::PositionZ:
      return GetNode().SetPosition(glm::vec3(GetNode().Position2(), zoom));
    case CameraZoomType::FieldOfView:
      return Camera().SetFieldOfView(zoom);
  }
}

void CameraScrollAndZoom::ZoomByWheelAndKeys() {
  if (IsZoomByMouseWheel && Input::Wheel() != 0 && PointerInZone()) Zoom(-Input::Wheel() * MouseWheelZoomSpeed);
  const float keyStep = KeysZoomSpeed * engine::Time::DeltaTime();
  if (Input::KeyHeld(ZoomInKey)) Zoom(-keyStep);
  if (Input::KeyHeld(ZoomOutKey)) Zoom(keyStep);
}

void CameraScrollAndZoom::FollowTouches() {
  const std::vector<glm::vec2> touches = Input::Touches();
  const bool isPinch = touches.size() >= 2;
  const float pinch = isPinch ? glm::distance(touches[0], touches[1]) : 0;
  // A finger more or less starts the measuring afresh, so neither the pan nor the pinch sees a
  // step in this frame.
  if (std::exchange(_touches, int(touches.size())) != std::ssize(touches)) {
    RememberCursor();  // The point between the fingers has jumped.
    _lastPinch = pinch;
  }
  if (!isPinch || !PointerInZone()) return;
  const float closing = std::exchange(_lastPinch, pinch) - pinch;
  // Closing fingers give a positive amount, which zooms out. At a TouchesZoomSpeed of 1, closing
  // by half the screen's height asks for 10, before the far-end speed-up in Zoom.
  Zoom(closing * TouchesZoomSpeed * kPinchZoomPerScreen / float(engine::Screen::Height()));
}

void CameraScrollAndZoom::Press() {
  _isDrag = false;
  _isStartInZone = PointerInZone();
  _startCursorPosition2D = _cursorPosition2D;
  RememberCursor();
  StopAllRoutines();
}

void CameraScrollAndZoom::Pan() {
  _scrollShift = _lastCursorPosition - _cursorPosition;
  MoveBy(_scrollShift);
  // This makes it equal to _lastCursorPosition, so RememberCursor carries the grabbed point over
  // to the next frame, also where the scroll area has stopped the camera.
  _cursorPosition += _scrollShift;
}

void CameraScrollAndZoom::MoveBy(glm::vec2 shift) {
  engine::Node& node = Camera().GetNode();
  node.SetPosition(ClampToScrollArea(node.Position2() + shift));
}

void CameraScrollAndZoom::RememberCursor() {
  _lastCursorPosition2D = _cursorPosition2D;
  _lastCursorPosition = _cursorPosition;
}

engine::Routine CameraScrollAndZoom::InertiaScroll() {
  while (Inertia && glm::dot(_scrollShift, _scrollShift) > kGlideEnd) {
    // _scrollShift is a step per frame. At a rate of 1 and 0.02 seconds a frame, it loses a
    // fiftieth each time; the glide ends once it is about 0.03 units long.
    _scrollShift -= _scrollShift * InertiaRate * engine::Time::DeltaTime();
    MoveBy(_scrollShift);
    co_await engine::NextFrame();
  }
}

}  // namespace editor
