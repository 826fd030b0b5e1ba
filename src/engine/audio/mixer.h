#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/playback.h"

namespace engine {

class AudioDevice;
struct Cue;

/// The player's ears.
struct AudioListener {
  glm::vec2 position{};
  float volume = 1;
  bool paused = false;  ///< Holds every sound where it is.
};

/// Keeps time for everything that plays, and has the device, if there is one, play the loudest of it. Nothing flows
/// back from the device, so a run is the same with and without one.
class Mixer {
 public:
  Mixer();
  ~Mixer();

  void Connect(std::unique_ptr<AudioDevice> device);
  /// Null when the game runs in silence.
  AudioDevice* Device() { return _device.get(); }
  AudioListener& Listener() { return _listener; }

  /// The sound plays until it is over or the caller lets go of it.
  [[nodiscard]] std::shared_ptr<Playback> Start(Playback playback);
  /// Once a frame, with the unscaled time since the last.
  void Update(float seconds);

 private:
  struct Track {
    uint64_t id;
    std::weak_ptr<Playback> playback;
    bool isNew = true;  ///< Started during this frame, so none of the frame's time has passed for it.
  };

  bool IsHeld(const Playback& playback) const;
  void Advance(Playback& playback, float seconds) const;
  std::vector<Cue> Cues() const;

  AudioListener _listener;
  std::vector<Track> _tracks;
  uint64_t _lastId = 0;
  std::unique_ptr<AudioDevice> _device;
};

/// The mixer of this run.
Mixer& Audio();

}  // namespace engine
