#pragma once

#include "gameplay/audio/time_scale_depended_audio.h"

namespace gameplay {

/// A spinning blade that drags bodies along its edge and cuts the figure. Only its picture turns.
class Saw : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& hit) override;
  void OnCollisionStay(const engine::Collision& hit) override;
  void OnCollisionExit(const engine::Collision&) override { PlayIdle(); }

  /// `enter`: the contact has just begun, and so counts for the goal.
  void Damage(const engine::Collision& hit, bool enter) const;
  void PlayActive();
  void PlayIdle();

  /// Degrees per second; negative is clockwise.
  float RotateSpeed() const { return _rotateSpeed; }
  void SetRotateSpeed(float speed) { _rotateSpeed = speed; }

 private:
  void Play(const engine::Sound& clip, std::string_view event);

  float _damageMultiplier = 1;
  engine::Ref<engine::Node> _rotate;
  float _rotateSpeed = -1200;
  float _force = 100;  ///< And as much torque.
  engine::Ref<TimeScaleDependedAudio> _audio;
  engine::Sound _idleSound;
  engine::Sound _activeSound;
  float _activeSoundMinTime = 0.1f;

  float _time = 0;  ///< Seconds for which the cutting sound has still to play.
};

}  // namespace gameplay
