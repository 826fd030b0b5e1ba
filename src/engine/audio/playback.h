#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "engine/audio/sound.h"

namespace engine {

/// Where sounds come from, and how. A change reaches the sounds that are playing already.
struct Emitter {
  float volume = 1;
  float pitch = 1;  ///< The speed of playing; 0 holds the sound where it is.
  float pan = 0;    ///< -1 is left, 1 right. Stereo sounds are not panned.
  bool mute = false;
  float range = 0;  ///< World units from the listener at which the sound has died away; 0 is heard everywhere.
  glm::vec2 position{};
};

/// One playing of a sound. It moves on with the engine's clock, whether or not a device lets anyone hear it.
struct Playback {
  Sound sound;
  std::shared_ptr<const Emitter> emitter;
  float volume = 1;  ///< Times the emitter's.
  bool loop = false;
  bool paused = false;
  double seconds = 0;  ///< How far into the sound it is.

  bool IsOver() const { return seconds >= sound.Seconds(); }
};

}  // namespace engine
