/*
 * Filters whole signals and adds the echoes of a room. The low, high and band passes are one
 * filter, of which each keeps a different output. The reverb sends the signal through combs side
 * by side, adds them up, and passes the sum through all-pass filters in a row.
 */
#include "sounds/dsp/filters.h"

#include <cmath>

namespace sounds {
namespace {

struct Bands {
  double low, band, high;
};

/// A state-variable filter with trapezoidal integration, which stays stable while its frequency sweeps.
Signal Filter(Signal signal, const Curve& hertz, double sharpness, double Bands::*output) {
  const double damping = 1 / sharpness;
  double bandState = 0, lowState = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    // The tangent makes the filter turn at exactly `hertz` despite the sampling. It is 1 at a
    // quarter of the sample rate and grows without bound towards half of it, so curves have to
    // stay below that.
    const double step = std::tan(kTau / 2 * hertz(Seconds(i)) / kSampleRate);
    // The new high depends on the new band and low, which depend on it in turn. This is that
    // equation solved, so no sample of delay creeps into the loop.
    const double high = (signal[i] - (damping + step) * bandState - lowState) / (1 + step * (damping + step));
    const double band = step * high + bandState;
    const double low = step * band + lowState;
    bandState = band + step * high;
    lowState = low + step * band;
    // The raw band is louder by `sharpness` at its centre; the damping brings it back to 1.
    signal[i] = float(Bands{low, band * damping, high}.*output);
  }
  return signal;
}

/// Repeats the signal every `delay` seconds, fainter and duller each time.
Signal Comb(const Signal& signal, double delay, double feedback) {
  constexpr double kBrightness = 0.6;
  const size_t lag = Samples(delay);
  Signal echoes(signal.size());
  double dulled = 0;
  // Nothing is written before the first echo, so the direct sound stays out.
  for (size_t i = lag; i < signal.size(); ++i) {
    // Each round takes 0.6 of the new echo and 0.4 of the running value, which wears the highs
    // away first.
    dulled = std::lerp(dulled, double(echoes[i - lag]), kBrightness);
    echoes[i] = float(signal[i - lag] + feedback * dulled);
  }
  return echoes;
}

/// Smears each echo into many without colouring it.
Signal AllPass(const Signal& signal, double delay) {
  constexpr float kFeedback = 0.6f;
  const size_t lag = Samples(delay);
  Signal smeared = Shaped(signal, -kFeedback);
  // Has to run forwards: it reads echoes that it has itself finished `lag` samples before.
  for (size_t i = lag; i < signal.size(); ++i) smeared[i] += signal[i - lag] + kFeedback * smeared[i - lag];
  return smeared;
}

}  // namespace

Signal LowPass(Signal signal, const Curve& hertz, double sharpness) {
  return Filter(std::move(signal), hertz, sharpness, &Bands::low);
}

Signal HighPass(Signal signal, const Curve& hertz, double sharpness) {
  return Filter(std::move(signal), hertz, sharpness, &Bands::high);
}

Signal BandPass(Signal signal, const Curve& hertz, double sharpness) {
  return Filter(std::move(signal), hertz, sharpness, &Bands::band);
}

Signal Reverb(const Signal& signal, double seconds, double size) {
  // No delay is a multiple of another, so the echoes never line up into a tone.
  constexpr double kCombDelays[] = {0.0233, 0.0271, 0.0297, 0.0331, 0.0371, 0.0411, 0.0437, 0.0479};
  constexpr double kAllPassDelays[] = {0.0113, 0.0071, 0.0047, 0.0017};
  Signal padded = signal;
  // Silence at the end gives the echoes room to die away.
  padded.resize(signal.size() + Samples(seconds));
  Signal echoes;
  for (double delay : kCombDelays) {
    // The feedback is chosen so that every comb reaches a thousandth, or -60 dB, after `seconds`.
    // With a delay of 0.05 and 0.5 seconds it is 0.501, and ten rounds of that make 0.001.
    Add(echoes, Comb(padded, delay * size, std::pow(0.001, delay * size / seconds)), 0.25);
  }
  for (double delay : kAllPassDelays) echoes = AllPass(echoes, delay * size);
  return HighPass(echoes, 180);
}

Signal InRoom(Signal signal, double seconds, double wet) {
  // Lengthens the signal by `seconds`, to hold the tail.
  Add(signal, Reverb(signal, seconds), wet);
  return signal;
}

}  // namespace sounds
