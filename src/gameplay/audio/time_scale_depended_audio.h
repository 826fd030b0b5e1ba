#pragma once

#include "engine/audio/audio_source.h"

namespace gameplay {

/// Makes the audio source of its node follow the time scale, so that slow motion is heard too. The source is switched
/// on or off once, at creation, by the player's sound setting.
class TimeScaleDependedAudio : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("pitch", Pitch); }
  void Awake() override;
  void Update() override { FollowTimeScale(Pitch); }

  /// Null if the node has no audio source.
  engine::AudioSource* Audio();

  float Pitch = 1;  ///< At time scale 1.

 protected:
  void FollowTimeScale(float pitch);

 private:
  engine::Ref<engine::AudioSource> _audio;
};

}  // namespace gameplay
