#pragma once

#include "engine/render/camera.h"

namespace gameplay {

/// Follows a target with its node's camera, and zooms out the further the target runs ahead. Where panels cover the
/// screen, it looks a little aside, so that the target stays in sight beside them if there is room. Like following,
/// that takes game time: a paused game's camera stands still.
class CameraFollow : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void Update() override;

  engine::Camera& GetCamera() const { return *_camera; }
  bool IsFollowTarget() const { return _isFollowTarget; }
  void SetFollowTarget(bool follow) { _isFollowTarget = follow; }
  engine::Node* Target() const { return _target; }
  void SetTarget(engine::Node* target) { _target = target; }
  float OrthoSize() const { return _camera->OrthographicSize(); }
  void SetOrthoSize(float size) { _camera->SetOrthographicSize(size); }

  void SetPositionToTarget();
  /// Where on the screen the target is, with the room about it that should be in sight.
  engine::Rect TargetOnScreen() const;
  /// `strength`, in world units, dies away over `duration`. Of several shakes at once the last one counts.
  void Shake(float duration, float strength) { StartRoutine(Shaking(duration, strength)); }

 private:
  engine::Routine Shaking(float duration, float strength);
  /// How far the camera should look aside for the target to stand clear of the panels on the screen.
  glm::vec2 AsideToClear() const;

  engine::Ref<engine::Node> _target;
  bool _isFollowTarget = true;
  float _time = 1;                                      ///< Seconds over which position and size catch up.
  float _zoom = 0.1f;                                   ///< Per unit of distance to the target, depth included.
  std::vector<engine::Ref<engine::Node>> _keepClearOf;  ///< Widgets that the target should not be seen under.
  glm::vec2 _clearance{3.5f, 3.5f};                     ///< World units about the target that should be in sight.

  engine::Ref<engine::Camera> _camera;
  float _originOrtho = 0;
  glm::vec2 _velocity{0};
  float _orthoVelocity = 0;
  float _shakeStrength = 0;
  glm::vec2 _aside{0};  ///< World units by which the camera looks aside of where it follows.
  glm::vec2 _asideVelocity{0};
};

}  // namespace gameplay
