#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/core/time.h"

namespace ads {

/// The game's pause around a full-screen ad, and the clock of the ad layer.
///
/// The game comes back at normal speed, with two exceptions: a pause of the player's own outlasts the ad, and a speed
/// that the game asked for during the ad, as a scene does that loads behind it, takes effect afterwards.
class AdPause {
 public:
  static void StartService();
  /// Takes effect at once; `AdsContext::PauseApp` is the queued form.
  static void Set(bool pause);
  static bool IsOn();
  /// Once a frame: keeps time stopped for as long as the pause is on.
  static void Hold();

  /// This frame's real time, or none during the pause. Game time would not do: the menu idles at a hundredth of it.
  static float DeltaTime() { return IsOn() ? 0 : engine::Time::UnscaledDeltaTime(); }
  /// Calls `action` after that many seconds of `DeltaTime`, unless `owner` has gone by then.
  static void CallLater(const engine::Object* owner, float seconds, std::function<void()> action);
};

/// The real time since it was made, for time-outs.
class Stopwatch {
 public:
  float Seconds() const { return float(engine::Time::UnscaledTime() - _start); }

 private:
  double _start = engine::Time::UnscaledTime();
};

}  // namespace ads
