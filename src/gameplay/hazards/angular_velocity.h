#pragma once

#include "engine/physics/body.h"
#include "gameplay/audio/time_scale_depended_audio.h"

namespace gameplay {

/// Keeps its body spinning at a set rate, with a sound to match.
class AngularVelocity : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void FixedUpdate() override { _body->SetAngularVelocity(_velocity); }
  void Update() override;

  /// Radians per second, anticlockwise.
  float Velocity() const { return _velocity; }
  void SetVelocity(float velocity) { _velocity = velocity; }

 private:
  float _velocity = 0;
  engine::Ref<TimeScaleDependedAudio> _audio;

  engine::Ref<engine::Body> _body;
};

}  // namespace gameplay
