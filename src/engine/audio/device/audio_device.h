#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/cue.h"

namespace engine {

enum class AudioOutput {
  None,      ///< No device is opened and nothing is decoded.
  Speakers,  ///< The system's default device.
  Loopback,  ///< Mixed only when `AudioDevice::Listen` asks for it.
};

/// Turns cues into sound through OpenAL. Only one may exist at a time.
class AudioDevice {
 public:
  static constexpr size_t kMaxCues = 32;
  static constexpr int kLoopbackRate = 44100;

  /// Null for no output, and with a warning when the output cannot be opened.
  static std::unique_ptr<AudioDevice> Open(AudioOutput output);
  virtual ~AudioDevice() = default;

  /// From now on exactly these are heard: new ones begin, and those left out fade away. `seconds` have passed since
  /// the last call.
  virtual void Play(std::span<const Cue> cues, float seconds) = 0;
  /// The next `seconds` of a loopback device's mix, left and right interleaved.
  virtual std::vector<float> Listen(float seconds) = 0;
};

}  // namespace engine
