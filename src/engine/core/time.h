#pragma once

#include <cstdint>

namespace engine {

/// The run's clocks, in seconds. Game time is real time multiplied by the time scale.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;  ///< Game time covered by one physics step.
  static constexpr float kMaxFrameTime = 0.1f;     ///< Real time: a longer stall is not caught up with.
  static constexpr float kMaxScale = 10;           ///< The fastest that game time runs: the menu's ride.
  /// A frame that would take more falls behind, and game time slips. The top scale needs 17 steps in a frame of a
  /// thirtieth of a second; a stall there would ask for 50, which would itself stall the next frame.
  static constexpr int kMaxStepsPerFrame = 20;

  /// Game time of this frame or, inside a physics step, of that step.
  static double Now();
  /// Game time since the last frame or, inside a physics step, the step's length.
  static float DeltaTime();
  /// Real time since the start of the run, stalls and time in the background included.
  static double RealTime();
  /// Real time since the last frame, at most `kMaxFrameTime`.
  static float UnscaledDeltaTime();
  /// The sum of all `UnscaledDeltaTime`s.
  static double UnscaledTime();
  static int64_t FrameCount();

  static float Scale();
  /// Takes effect with the next frame. It is held between 0 and `kMaxScale`.
  static void SetScale(float scale);
};

/// Moves `Time` on; the runtime's side of it.
class FrameClock {
 public:
  void BeginFrame(double realSeconds);
  /// Starts the next physics step if this frame has one left; it has at most `Time::kMaxStepsPerFrame`.
  bool BeginStep();
  void EndStep() { _isInStep = false; }
  /// How far game time has come from the last step towards the next, from 0 to 1.
  float StepFraction() const;

 private:
  friend class Time;

  double _realTime = 0;
  double _unscaledTime = 0;
  double _gameTime = 0;
  double _stepTime = 0;
  float _unscaledDelta = 0;
  float _delta = 0;
  float _scale = 1;
  int64_t _frame = 0;
  bool _isInStep = false;
};

}  // namespace engine
