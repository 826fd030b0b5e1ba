/*
 * Builds two-second loops of machine noise whose end runs on into their beginning. Tones and
 * wobbles have whole numbers of hertz and so complete their cycles, filters run through Steady so
 * that they start with the memory they end with, and engine firings wrap round with AddAround. The
 * layers of a loop all have the same length, so Add never makes it longer.
 */
#include "sounds/effects/machines.h"

#include "sounds/dsp/filters.h"
#include "sounds/dsp/sources.h"

namespace sounds {
namespace {

/// Whole seconds, so that any tone or wobble of a whole number of hertz fits the loop.
constexpr double kLoopSeconds = 2;

/// A band of a loop, peaking at 1.
Signal Band(const Signal& loop, double hertz, double sharpness) {
  return Normalized(Steady(loop, [&](const Signal& signal) { return BandPass(signal, hertz, sharpness); }));
}

// Raw noise has no seam, since its samples do not depend on one another; a filter's memory would
// make one, which Band avoids.
Signal Rush(double hertz, double sharpness, Dice& dice) { return Band(Noise(kLoopSeconds, dice), hertz, sharpness); }

// The `int` keeps callers to tones that fit: 100 Hz makes 200 cycles in the loop.
Signal Hum(int hertz, double rolloff, double topHertz) {
  return Normalized(Buzz(kLoopSeconds, Wobble(hertz, 0.004, 3), rolloff, topHertz));
}

Signal Muffled(const Signal& loop, double hertz) {
  return Steady(loop, [&](const Signal& signal) { return LowPass(LowPass(signal, hertz), hertz); });
}

Signal Firing(const Motor& motor, Dice& dice) {
  const double decay = motor.exhaustDecay;
  const Mode pipe[] = {{1, 1, decay}, {2.1, 0.7, decay * 0.7}, {3.3, 0.45, decay * 0.5}, {5.2, 0.25, decay * 0.3}};
  Signal firing = Ring(dice.Around(motor.exhaustHertz, 0.03), pipe);
  Add(firing, Burst(motor.exhaustHertz * 5, 0.8, decay * 0.6, dice), 0.3);
  Add(firing, Burst(1900, 2.5, 0.003, dice), motor.clatter, 0.004);
  return firing;
}

}  // namespace

Signal Engine(const Motor& motor, Dice& dice) {
  Signal loop(Samples(kLoopSeconds));
  // Both factors are whole numbers, so the loop holds only complete cycles: 20 of them at 10 a
  // second.
  for (int cycle = 0; cycle < kLoopSeconds * motor.cyclesPerSecond; ++cycle) {
    for (double share : motor.firings) {
      // The jitter only delays, by up to 1.2% of a cycle, so no firing starts before the loop
      // does.
      const double at = (cycle + share + dice.Between(0, 0.012)) / motor.cyclesPerSecond;
      // Firings late in the cycle are weaker, about 0.85 at a share of 0.5, which makes the cycle
      // itself audible.
      const double strength = dice.Around(1 - 0.3 * share, 0.14);
      AddAround(loop, Firing(motor, dice), strength, at);
    }
  }
  return Muffled(Saturated(loop, 2), 3000);
}

Signal Thruster(Dice& dice) {
  Signal roar = Rush(85, 0.9, dice);
  Add(roar, Shaped(Rush(280, 0.7, dice), Wobble(1, 0.2, 17)), 0.9);
  Add(roar, Rush(900, 0.6, dice), 0.45);
  Add(roar, Band(Crackle(kLoopSeconds, 260, dice), 700, 0.8), 0.7);
  return Muffled(Saturated(roar, 1.8), 3200);
}

Signal SawIdle(Dice& dice) {
  Signal saw = Hum(100, 1.2, 2500);
  Add(saw, Shaped(Hum(740, 1.5, 6000), Wobble(1, 0.3, 10)), 0.5);
  Add(saw, Shaped(Rush(2900, 5, dice), Wobble(1, 0.4, 20)), 0.5);
  Add(saw, Rush(1100, 0.7, dice), 0.3);
  return saw;
}

Signal SawCutting(Dice& dice) {
  // The blade labours: lower than at idle, and unsteady.
  Signal saw = Normalized(Buzz(kLoopSeconds, Wobble(610, 0.035, 9), 0.7, 8000));
  Add(saw, Hum(84, 0.9, 3000), 0.6);
  Add(saw, Shaped(Rush(2500, 1.2, dice), Wobble(1, 0.6, 42)), 1.1);
  Add(saw, Band(Crackle(kLoopSeconds, 500, dice), 1500, 1), 1.2);
  return Muffled(Saturated(saw, 2.5), 8000);
}

Signal Fan(Dice& dice) {
  constexpr int kBladesPerSecond = 12;
  // Both layers of air swell at the same rate, 24 times in a loop.
  Signal fan = Shaped(Rush(330, 0.8, dice), Wobble(1, 0.55, kBladesPerSecond));
  Add(fan, Shaped(Rush(1100, 0.7, dice), Wobble(1, 0.3, kBladesPerSecond)), 0.35);
  Add(fan, Hum(kBladesPerSecond * 6, 1.5, 900), 0.22);
  return Muffled(fan, 3500);
}

Signal Steam(Dice& dice) {
  Signal steam = Shaped(Rush(4300, 0.9, dice), Wobble(1, 0.1, 3));
  Add(steam, Rush(2300, 6, dice), 0.3);
  Add(steam, Shaped(Rush(600, 0.6, dice), Wobble(1, 0.25, 7)), 0.35);
  return Muffled(steam, 10000);
}

}  // namespace sounds
