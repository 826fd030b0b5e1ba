#pragma once

#include "gameplay/audio/time_scale_depended_audio.h"

namespace gameplay {

/// The loop of an engine or a thruster, whose pitch rises from `Pitch` to `MaxPitch` as it works harder.
class EngineAudio : public TimeScaleDependedAudio {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void Update() override { FollowTimeScale(_pitch); }

  /// The pitch that `SetValue` led to, not the load that it was given.
  float Value() const { return _pitch; }
  /// `load` runs from 0, idle, to 1.
  void SetValue(float load) { _pitch = engine::Lerp(Pitch, MaxPitch, engine::Clamp01(load)); }

  bool IsMuted() const { return _mute; }
  /// Works on the source's volume, and so leaves its own mute switch to others.
  void SetMuted(bool mute);

  float MaxPitch = 5;

 private:
  float _pitch = 1;   ///< Before time scaling.
  float _volume = 1;  ///< The source's, at creation.
  bool _mute = false;
};

}  // namespace gameplay
