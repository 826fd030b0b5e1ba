#pragma once

#include "engine/audio/mixer.h"
#include "support/heard.h"
#include "support/scene_test.h"

namespace test {

inline constexpr float kSilence = 1e-4f;  ///< A loudness.

/// A test inside a run that hears what the player would.
template <class RunType>
class ListeningTest : public RunTest<RunType> {
 protected:
  ListeningTest() { engine::Audio().Connect(engine::AudioDevice::Open(engine::AudioOutput::Loopback)); }

  /// Runs frames for that much real time.
  Heard Listen(double seconds) {
    Heard heard;
    for (int frames = int(seconds / kFrame + 0.5); frames > 0; --frames) {
      this->Frames(1);
      if (engine::AudioDevice* device = engine::Audio().Device()) heard.Append(device->Listen(kFrame));
    }
    return heard;
  }
  /// What is heard once the last change has taken effect.
  Heard Settled() {
    Listen(0.1);
    return Listen(0.2);
  }
};

}  // namespace test
