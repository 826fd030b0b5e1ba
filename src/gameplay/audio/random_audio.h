#pragma once

#include <vector>

#include "gameplay/audio/time_scale_depended_audio.h"

namespace gameplay {

/// Plays any one of its clips, so that a sound which comes often does not tire. Replays address it by its node, which
/// it therefore shares with no other `RandomAudio`.
class RandomAudio : public TimeScaleDependedAudio {
 public:
  void Describe(engine::Fields& fields) override;

  /// Overlaps whatever it is playing already.
  void Play(float volumeScale);

  std::vector<engine::Sound> Clips;
};

}  // namespace gameplay
