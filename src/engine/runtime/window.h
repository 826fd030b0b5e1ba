#pragma once

#include <chrono>
#include <string>

#include "engine/render/window_settings.h"

union SDL_Event;

namespace engine {

class Runtime;

/// The user's first language, as two letters.
std::string PreferredLanguage();

/// Shows a run in a real window, and gives it the window's input and the real time.
class Window {
 public:
  /// Throws `NoDisplayError` where no window can be shown.
  Window(Runtime& runtime, const WindowSettings& settings);

  /// Runs frames until the window is closed or the application asks to quit.
  void RunUntilQuit();
  /// Waits for the frame's turn and runs it; while the window is hidden, waits for an event instead. Returns once the
  /// frame has been shown.
  void RunFrame();

 private:
  void Handle(const SDL_Event& event);
  void SetHidden(bool hidden);

  using Clock = std::chrono::steady_clock;

  Runtime& _runtime;
  bool _isHidden = false;
  Clock::time_point _lastFrame = Clock::now();
  Clock::time_point _nextFrame = _lastFrame;
};

}  // namespace engine
