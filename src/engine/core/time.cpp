#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/slot.h"

namespace engine {
namespace {

FrameClock& Clock() { return Slot<FrameClock>(); }

}  // namespace

double Time::Now() {
  const FrameClock& clock = Clock();
  return clock._isInStep ? clock._stepTime : clock._gameTime;
}
float Time::DeltaTime() {
  const FrameClock& clock = Clock();  // Once: every particle system and sound asks, every frame.
  return clock._isInStep ? kFixedDeltaTime : clock._delta;
}
double Time::RealTime() { return Clock()._realTime; }
float Time::UnscaledDeltaTime() { return Clock()._unscaledDelta; }
double Time::UnscaledTime() { return Clock()._unscaledTime; }
int64_t Time::FrameCount() { return Clock()._frame; }
float Time::Scale() { return Clock()._scale; }
void Time::SetScale(float scale) { Clock()._scale = scale > 0 ? std::min(scale, Time::kMaxScale) : 0; }

void FrameClock::BeginFrame(double realSeconds) {
  ++_frame;
  _realTime += realSeconds;
  _unscaledDelta = std::min(float(realSeconds), Time::kMaxFrameTime);
  _unscaledTime += _unscaledDelta;
  _delta = _unscaledDelta * _scale;
  _gameTime += _delta;
  // Counted as the steps will count, so that the frame has exactly as many as it may.
  double lastStep = _stepTime;
  for (int step = 0; step < Time::kMaxStepsPerFrame && lastStep + Time::kFixedDeltaTime <= _gameTime; ++step) {
    lastStep += Time::kFixedDeltaTime;
  }
  if (lastStep + Time::kFixedDeltaTime > _gameTime) return;
  // What the frame cannot take is not made up for later: game time slips back to its last step.
  _delta -= float(_gameTime - lastStep);
  _gameTime = lastStep;
}

bool FrameClock::BeginStep() {
  _isInStep = _stepTime + Time::kFixedDeltaTime <= _gameTime;
  if (_isInStep) _stepTime += Time::kFixedDeltaTime;
  return _isInStep;
}

float FrameClock::StepFraction() const { return float((_gameTime - _stepTime) / Time::kFixedDeltaTime); }

}  // namespace engine
