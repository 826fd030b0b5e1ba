#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "engine/audio/device/audio_device.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/slot.h"
#include "engine/runtime/services.h"

namespace engine {

/// All that a run takes from outside, besides its input and the length of its frames.
struct RunOptions {
  std::string applicationId;
  std::string home;             ///< Empty: nothing is stored.
  std::string assets;           ///< A folder of assets that goes before the game's own; empty for none.
  std::string language = "en";  ///< The device's, as two letters.
  glm::ivec2 screenSize{1280, 720};
  uint64_t seed = 0;
  std::optional<DateTime> simulatedStart;  ///< When set, the machine's clock is never read.
  AudioOutput audio = AudioOutput::None;
  LogEcho echo = LogEcho::Everything;
  std::string logFile;  ///< Empty: the log is kept in no file.
};

/// One run of an application, from launch to quit. There is one at a time, and nothing outlasts it but its files.
class Runtime {
 public:
  /// Starts `services` in their order: the engine's alone, or those of an application, which begin with them.
  explicit Runtime(const RunOptions& options, const Services& services = EngineServices());
  /// Ends the run. Only `Quit` tells the components beforehand.
  ~Runtime();

  /// Runs a frame that comes that much real time after the last.
  void Frame(double seconds);
  /// The application goes to the background or comes back.
  void SetPaused(bool paused);
  void Quit();

 private:
  void StepPhysics();

  SlotTable _slots;
  bool _isPaused = false;
  bool _hasQuit = false;
};

}  // namespace engine
