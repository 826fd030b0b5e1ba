#pragma once

#include <cstdint>

#include "engine/audio/sound.h"

namespace engine {

/// A sound that should be heard right now: what the mixer tells the device each frame.
struct Cue {
  uint64_t id;  ///< The same for as long as one playback lasts.
  Sound sound;
  double seconds;  ///< Where to begin, if the device is not playing it yet.
  float gain;
  float pitch;
  float pan;
  bool loop;
};

}  // namespace engine
