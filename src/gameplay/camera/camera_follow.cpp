#include "gameplay/camera/camera_follow.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace gameplay {

using engine::Time;

void CameraFollow::Describe(engine::Fields& fields) {
  fields.Add("target", _target);
  fields.Add("isFollowTarget", _isFollowTarget);
  fields.Add("time", _time);
  fields.Add("zoom", _zoom);
}

void CameraFollow::Awake() {
  _camera = &RequireComponent<engine::Camera>();
  _originOrtho = OrthoSize();
}

void CameraFollow::Update() {
  if (!_target || !_isFollowTarget) return;
  glm::vec2 position =
      engine::SmoothDamp(GetNode().Position2(), _target->Position2(), _velocity, _time, Time::DeltaTime());
  if (_shakeStrength > 0 && Time::Scale() > 0) {
    position += glm::vec2{engine::Random().Range(-1, 1), engine::Random().Range(-1, 1)} * _shakeStrength;
  }
  GetNode().SetPosition(position);
  const float size = _originOrtho * (glm::distance(_target->Position(), GetNode().Position()) * _zoom + 1);
  SetOrthoSize(engine::SmoothDamp(OrthoSize(), size, _orthoVelocity, _time, Time::DeltaTime()));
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
