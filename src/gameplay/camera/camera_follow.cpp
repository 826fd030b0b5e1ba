#include "gameplay/camera/camera_follow.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "framework/panels/message_box.h"
#include "gameplay/camera/clear_view.h"

namespace gameplay {

using engine::Time;

namespace {

/// Seconds over which the camera looks aside. It does so in real time, since a dialog may have paused the game.
constexpr float kAsideTime = 0.3f;

}  // namespace

void CameraFollow::Describe(engine::Fields& fields) {
  fields.Add("target", _target);
  fields.Add("isFollowTarget", _isFollowTarget);
  fields.Add("time", _time);
  fields.Add("zoom", _zoom);
  fields.Add("keepClearOf", _keepClearOf);
  fields.Add("keepClearOfMessageBox", _keepClearOfMessageBox);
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
  GetNode().SetPosition(position);
  const float size = _originOrtho * (glm::distance(_target->Position(), GetNode().Position()) * _zoom + 1);
  SetOrthoSize(engine::SmoothDamp(OrthoSize(), size, _orthoVelocity, _time, Time::DeltaTime()));
  _aside = engine::SmoothDamp(_aside, AsideToClear(), _asideVelocity, kAsideTime, Time::UnscaledDeltaTime());
  GetNode().SetPosition(position + _aside);
}

glm::vec2 CameraFollow::AsideToClear() const {
  std::vector<engine::Rect> covers;
  for (engine::Node* node : _keepClearOf) {
    if (node && node->IsActive()) covers.push_back(engine::RectTransform::Of(*node).ScreenArea());
  }
  if (_keepClearOfMessageBox && framework::MessageBox::IsShowing()) {
    covers.push_back(
        engine::RectTransform::Of(*framework::MessageBox::Instance()->GetNode().Find("card")).ScreenArea());
  }
  if (covers.empty()) return glm::vec2(0);
  const glm::vec2 target = _camera->WorldToScreen(_target->Position2());
  const glm::vec2 perUnit = glm::abs(_camera->WorldToScreen(_target->Position2() + glm::vec2(1)) - target);
  const engine::Rect screen{glm::vec2(0), glm::vec2(engine::Screen::Size())};
  const glm::vec2 clear = NearestClearPlace(target, _clearance * perUnit, screen, covers);
  return _camera->ScreenToWorld(target) - _camera->ScreenToWorld(clear);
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
    _shakeStrength = strength * (1 - elapsed / duration);
  }
  _shakeStrength = 0;
}

}  // namespace gameplay
