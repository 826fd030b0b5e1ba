/*
 * Synthesises the raw material that the effects are layered from: noise, clicks, tones and short
 * struck sounds. Signals are rendered sample by sample through Generate, and all chance comes from
 * the caller's Dice. The struck sounds shape a source with a Strike curve and run for nine decays,
 * so that they end near silence instead of being cut off.
 */
#include "sounds/dsp/sources.h"

#include <algorithm>
#include <cmath>

#include "sounds/dsp/filters.h"

namespace sounds {
namespace {

constexpr double kDecaysToSilence = 9;  ///< e^-9 is -78 dB.
constexpr double kHardAttack = 0.0004;  ///< Seconds.

/// Calls `wave` with the running phase, in radians, and the frequency of each sample.
template <class Wave>
Signal Oscillate(double seconds, const Curve& hertz, Wave wave) {
  double phase = 0;
  return Generate(seconds, [&](double t) {
    const double now = hertz(t);
    // Adding up the phase keeps the wave continuous while the pitch moves; frequency times time
    // would make it jump. The first sample gets phase 0.
    return wave(std::exchange(phase, phase + kTau * now / kSampleRate), now);
  });
}

}  // namespace

Signal Noise(double seconds, Dice& dice) {
  return Generate(seconds, [&](double) { return dice.Between(-1, 1); });
}

Signal Crackle(double seconds, const Curve& perSecond, Dice& dice) {
  return Generate(seconds, [&](double t) {
    // Cubing keeps the sign but makes loud clicks rarer: 0.5 becomes 0.125.
    return dice.Between(0, kSampleRate) < perSecond(t) ? std::pow(dice.Between(-1, 1), 3) : 0.0;
  });
}

Curve Wander(double seconds, double hertz, Dice& dice) {
  std::vector<std::pair<double, double>> points;
  for (double t = 0; t < seconds; t += dice.Around(1 / hertz, 0.5)) points.emplace_back(t, dice.Between(-1, 1));
  return Through(std::move(points));
}

Signal Sine(double seconds, const Curve& hertz) {
  return Oscillate(seconds, hertz, [](double phase, double) { return std::sin(phase); });
}

Signal Buzz(double seconds, const Curve& hertz, double rolloff, double topHertz) {
  return Oscillate(seconds, hertz, [=](double phase, double lowest) {
    double sum = 0;
    // The pitch must stay above zero, or this loop would find no end.
    for (int n = 1; n * lowest < topHertz; ++n) {
      // The highest harmonics fade, or they would click in and out as the pitch moves.
      const double headroom = std::min(1.0, 4 * (1 - n * lowest / topHertz));
      // With `topHertz` at 8000, a harmonic at 6000 Hz still has its full gain and one at 7000 Hz
      // half of it.
      sum += headroom * std::sin(n * phase) / std::pow(n, rolloff);
    }
    return sum;
  });
}

Signal Ring(double hertz, std::span<const Mode> modes) {
  Signal ring;
  for (const Mode& mode : modes) {
    const Signal tone = Sine(mode.decay * kDecaysToSilence, hertz * mode.ratio);
    Add(ring, Shaped(tone, Strike(kHardAttack, mode.decay)), mode.gain);
  }
  // The gains of the modes thus count only relative to one another.
  return Normalized(ring);
}

Signal Thump(double hertz, double decay) {
  return Shaped(Sine(decay * kDecaysToSilence, Glide(hertz * 2.6, hertz, decay * 0.45)), Strike(0.001, decay));
}

Signal Burst(const Curve& hertz, double sharpness, double decay, Dice& dice) {
  const Signal noise = BandPass(Noise(decay * kDecaysToSilence, dice), hertz, sharpness);
  return Normalized(Shaped(noise, Strike(kHardAttack, decay)));
}

}  // namespace sounds
