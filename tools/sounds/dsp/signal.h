#pragma once

#include <cstddef>
#include <numbers>
#include <vector>

#include "sounds/dsp/curve.h"

namespace sounds {

constexpr int kSampleRate = 44100;
constexpr double kTau = 2 * std::numbers::pi;

/// One channel of sound; full scale is 1.
using Signal = std::vector<float>;

size_t Samples(double seconds);
double Seconds(size_t samples);

/// Calls `sampleAt` with the time of each sample, in order.
template <class Function>
Signal Generate(double seconds, Function sampleAt) {
  Signal signal(Samples(seconds));
  for (size_t i = 0; i < signal.size(); ++i) signal[i] = float(sampleAt(Seconds(i)));
  return signal;
}

/// Mixes `part` in from `start` seconds on, making `mix` longer if need be.
void Add(Signal& mix, const Signal& part, double gain = 1, double start = 0);
/// Mixes `part` into a loop: whatever sticks out at the end is heard at the beginning.
void AddAround(Signal& loop, const Signal& part, double gain = 1, double start = 0);

float Peak(const Signal& signal);
Signal Normalized(Signal signal, double peak = 1);
Signal Shaped(Signal signal, const Curve& gain);
/// Rounds the peaks off, which adds the overtones that let a small speaker suggest a deep sound. Peaks at 1.
Signal Saturated(Signal signal, double drive);
/// Starts and ends in silence.
Signal Faded(Signal signal, double inSeconds, double outSeconds);
/// Without the tail that stays below `floor`.
Signal Trimmed(Signal signal, double floor);

/// Applies a process that has a memory, such as a filter, to a loop so that the result loops as well.
template <class Process>
Signal Steady(const Signal& loop, Process process) {
  Signal twice = loop;
  twice.insert(twice.end(), loop.begin(), loop.end());
  const Signal result = process(twice);
  return {result.begin() + std::ssize(loop), result.begin() + std::ssize(twice)};
}

}  // namespace sounds
