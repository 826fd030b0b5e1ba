/*
 * Builds explosive sounds by adding layers: a filtered roar or jet, a short Thump for weight and a
 * band of crackle for sparks. Roar and Sparks peak at 1, so the gains given to Add set their
 * balance. The order matters: layers added before Saturated are squashed together, those added
 * after it stay distinct, and InRoom comes last so that it takes in the whole mix.
 */
#include "sounds/effects/explosions.h"

#include "sounds/dsp/filters.h"
#include "sounds/dsp/sources.h"

namespace sounds {
namespace {

/// Noise that darkens as it rolls away, in uneven waves.
Signal Roar(const Curve& hertz, const Curve& loudness, double seconds, Dice& dice) {
  // The waves stay between -1 and 1, so they scale the loudness by 0.6 to 1.4. The gain curve
  // below refers to locals and must not outlive this call.
  const Curve waves = Wander(seconds, 22, dice);
  // A narrower band of noise is quieter; this evens it out, so that `loudness` alone decides.
  const Curve gain = [&](double t) { return loudness(t) * (1 + 0.4 * waves(t)) / std::sqrt(hertz(t)); };
  return Normalized(Shaped(LowPass(Noise(seconds, dice), hertz), gain));
}

Signal Sparks(double hertz, double perSecond, const Curve& loudness, double seconds, Dice& dice) {
  return Normalized(Shaped(BandPass(Crackle(seconds, perSecond, dice), hertz, 1.4), loudness));
}

}  // namespace

Signal Blast(Dice& dice) {
  constexpr double kSeconds = 2.6;
  const Curve darkening = Glide(dice.Around(4200, 0.3), 170, 0.13);
  Signal blast = Roar(darkening, Strike(0.003, dice.Around(0.33, 0.15)), kSeconds, dice);
  Add(blast, Thump(dice.Around(46, 0.15), 0.17), 0.6);
  Add(blast, Burst(1800, 0.4, 0.014, dice), 0.7);
  blast = Saturated(blast, 3.2);
  Add(blast, Sparks(1700, 150, Strike(0.25, 0.35), kSeconds, dice), 0.14);
  return InRoom(blast, 1.1, 0.16);
}

Signal RocketLaunch(Dice& dice) {
  constexpr double kSeconds = 1.4;
  const Curve away = Through({{0, 0}, {0.07, 1}, {0.35, 0.7}, {0.8, 0.2}, {kSeconds, 0}});
  const Signal jet = BandPass(Noise(kSeconds, dice), Through({{0, 700}, {0.22, 3200}, {kSeconds, 900}}), 1.8);
  Signal launch = Normalized(Shaped(jet, away), 0.8);
  Add(launch, Roar(Glide(900, 250, 0.4), away, kSeconds, dice), 0.8);
  Add(launch, Sparks(2200, 400, away, kSeconds, dice), 0.4);
  Add(launch, Thump(85, 0.045), 0.9);
  return InRoom(Saturated(launch, 1.7), 0.5, 0.1);
}

Signal Firework(Dice& dice) {
  constexpr double kSeconds = 1.4;
  Signal shell = Roar(Glide(5500, 350, 0.04), Strike(0.001, 0.075), kSeconds, dice);
  Add(shell, Thump(dice.Around(95, 0.15), 0.04), 0.7);
  shell = Saturated(shell, 2.2);
  // The glitter is fullest at 0.35 s, nearly five of the roar's decays of 0.075 s after the burst.
  const Curve glitter = Through({{0.1, 0}, {0.35, 1}, {0.7, 0.6}, {kSeconds, 0}});
  Add(shell, Sparks(dice.Around(3800, 0.2), 170, glitter, kSeconds, dice), 0.5);
  return InRoom(shell, 0.9, 0.22);
}

}  // namespace sounds
