/*
 * Measures, mixes and shapes signals, which are runs of samples at one fixed rate. The two adders
 * change their first argument in place, while the shaping functions return the result. Scaling,
 * normalizing and fading all go through Shaped().
 */
#include "sounds/dsp/signal.h"

#include <algorithm>
#include <cmath>

namespace sounds {

size_t Samples(double seconds) { return size_t(std::lround(seconds * kSampleRate)); }

double Seconds(size_t samples) { return double(samples) / kSampleRate; }

void Add(Signal& mix, const Signal& part, double gain, double start) {
  // Only ever grows the mix, with zeros, so the wrapping in AddAround() does not set in here.
  mix.resize(std::max(mix.size(), Samples(start) + part.size()));
  AddAround(mix, part, gain, start);
}

void AddAround(Signal& loop, const Signal& part, double gain, double start) {
  size_t at = Samples(start);
  // What runs past the end goes on at the start: three samples from index 7 of a loop of 8 land on
  // 7, 0 and 1.
  for (float sample : part) loop[at++ % loop.size()] += float(sample * gain);
}

float Peak(const Signal& signal) {
  float peak = 0;
  for (float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

Signal Normalized(Signal signal, double peak) {
  const float was = Peak(signal);
  // Silence is returned as it is, since its peak of 0 cannot be divided by.
  return was > 0 ? Shaped(std::move(signal), peak / was) : signal;
}

Signal Shaped(Signal signal, const Curve& gain) {
  for (size_t i = 0; i < signal.size(); ++i) signal[i] *= float(gain(Seconds(i)));
  return signal;
}

Signal Saturated(Signal signal, double drive) {
  signal = Normalized(std::move(signal), drive);
  // The peak sits at `drive`, so it comes out as 1. With a drive of 2, a sample at half the peak
  // rises to 0.79.
  for (float& sample : signal) sample = float(std::tanh(sample) / std::tanh(drive));
  return signal;
}

Signal Faded(Signal signal, double inSeconds, double outSeconds) {
  // The time of the last sample, so that the fade reaches zero on it.
  const double end = Seconds(signal.size() - 1);
  const auto ease = [](double share) { return (1 - std::cos(std::min(share, 1.0) * kTau / 2)) / 2; };
  return Shaped(std::move(signal), [&](double t) { return ease(t / inSeconds) * ease((end - t) / outSeconds); });
}

// Shortens the end alone, and keeps one sample however quiet the signal is.
Signal Trimmed(Signal signal, double floor) {
  while (signal.size() > 1 && std::abs(signal.back()) < floor) signal.pop_back();
  return signal;
}

}  // namespace sounds
