/*
 * Each frame damps the camera node towards the target and the view size towards one that grows
 * with the distance between them, then shifts the node aside from covering panels. That shift is
 * kept in _aside and taken off again before the next frame's damping. Awake must run first, as it
 * finds the camera and records the view size that zooming multiplies.
 */
#include "gameplay/camera/camera_follow.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "framework/utilities/clear_place.h"

namespace gameplay {

using engine::Time;

namespace {

constexpr float kAsideTime = 0.3f;  ///< Seconds over which the camera looks aside.

}  // namespace

void CameraFollow::Describe(engine::Fields& fields) {
  fields.Add("target", _target);
  fields.Add("isFollowTarget", _isFollowTarget);
  fields.Add("time", _time);
  fields.Add("zoom", _zoom);
  fields.Add("keepClearOf", _keepClearOf);
  fields.Add("clearance", _clearance);
}

void CameraFollow::Awake() {
  _camera = &RequireComponent<engine::Camera>();
  _originOrtho = OrthoSize();
}

void CameraFollow::Update() {
  if (!_target || !_isFollowTarget) return;
  // What looking aside adds is no part of following, nor of the zoom.
  glm::vec2 position =
      engine::SmoothDamp(GetNode().Position2() - _aside, _target->Position2(), _velocity, _time, Time::DeltaTime());
  if (_shakeStrength > 0 && Time::Scale() > 0) {
    position += glm::vec2{engine::Random().Range(-1, 1), engine::Random().Range(-1, 1)} * _shakeStrength;
  }
  // The node first stands without the shift, because the distance below is measured from it:
  // otherwise looking aside would also zoom out.
  GetNode().SetPosition(position);
  // With a zoom of 0.1, a distance of 10 doubles the recorded size.
  const float size = _originOrtho * (glm::distance(_target->Position(), GetNode().Position()) * _zoom + 1);
  SetOrthoSize(engine::SmoothDamp(OrthoSize(), size, _orthoVelocity, _time, Time::DeltaTime()));
  _aside = engine::SmoothDamp(_aside, AsideToClear(), _asideVelocity, kAsideTime, Time::DeltaTime());
  GetNode().SetPosition(position + _aside);
}

glm::vec2 CameraFollow::AsideToClear() const {
  const std::vector<engine::Rect> covers = framework::ShownAreas(_keepClearOf);
  if (covers.empty()) return glm::vec2(0);
  const engine::Rect target = TargetOnScreen();
  const glm::vec2 clear =
      framework::NearestClearPlace(target.Center(), target.Size() / 2.f, engine::Screen::Area(), covers);
  // The camera moves opposite to the way the target should go: to show it further right, it looks
  // left.
  return _camera->ScreenToWorld(target.Center()) - _camera->ScreenToWorld(clear);
}

engine::Rect CameraFollow::TargetOnScreen() const {
  const glm::vec2 target = _target->Position2();
  return {_camera->WorldToScreen(target - _clearance), _camera->WorldToScreen(target + _clearance)};
}

void CameraFollow::SetPositionToTarget() {
  if (!_target) return;
  GetNode().SetPosition(_target->Position2());
  SetOrthoSize(_originOrtho);
}

engine::Routine CameraFollow::Shaking(float duration, float strength) {
  _shakeStrength = strength;
  for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
    co_await engine::EndOfFrame();
    // Falls in a straight line: half a second into a shake of two, three quarters are left.
    _shakeStrength = strength * (1 - elapsed / duration);
  }
  _shakeStrength = 0;
}

}  // namespace gameplay
