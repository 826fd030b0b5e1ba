/*
 * Builds notes by layering sources and shaping them with filters, curves and fades. The functions
 * share one signature so that an `Instrument` can point to each of them. Parameters a function
 * ignores stay unnamed.
 */
#include "sounds/music/instruments.h"

#include "sounds/dsp/filters.h"
#include "sounds/dsp/sources.h"

namespace sounds {

Signal Marimba(double hertz, double, Dice& dice) {
  constexpr Mode kBar[] = {{1, 1, 0.19}, {2, 0.12, 0.1}, {4, 0.35, 0.05}, {9.2, 0.08, 0.015}};
  Signal note = Ring(hertz, kBar);
  Add(note, Burst(1800, 1, 0.003, dice), 0.12);
  return note;
}

Signal Bells(double hertz, double, Dice&) {
  constexpr Mode kBar[] = {{1, 1, 0.3}, {2.76, 0.2, 0.1}, {5.4, 0.08, 0.04}};
  return Ring(hertz, kBar);
}

Signal Whistle(double hertz, double seconds, Dice& dice) {
  const Curve scoop = Glide(0.95, 1, 0.025);
  const Curve vibratoDepth = Through({{0.12, 0}, {0.4, 0.011}});
  // Captures locals by reference, so the curve must not outlive this call. At depth 0.011 the
  // vibrato swings a 440 Hz note about 4.8 Hz either way.
  const Curve pitch = [&](double t) { return hertz * scoop(t) * (1 + vibratoDepth(t) * std::sin(kTau * 5.6 * t)); };
  Signal note = Buzz(seconds, pitch, 2.6, 6000);
  Add(note, BandPass(Noise(seconds, dice), hertz * 2, 6), 0.25);
  return Faded(note, 0.025, 0.06);
}

Signal Organ(double hertz, double seconds, Dice&) {
  const double held = seconds * 0.75;
  Signal note = Buzz(held, hertz * 0.998, 1.1, 5000);
  // For 440 Hz the two run at 439.12 and 881.32 Hz, about 3 Hz off an exact octave.
  Add(note, Buzz(held, hertz * 2.003, 1.6, 5000), 0.5);
  note = Shaped(LowPass(note, Glide(4200, 1300, 0.05)), Strike(0.004, 0.13));
  return Faded(Normalized(note), 0.003, 0.03);
}

Signal Bass(double hertz, double seconds, Dice&) {
  const Signal string = LowPass(Buzz(seconds, hertz, 1.15, 2500), Glide(1700, 420, 0.07), 1.2);
  return Faded(Saturated(Shaped(string, Strike(0.004, 0.4)), 1.4), 0.004, 0.04);
}

Signal Kick(double, double, Dice& dice) {
  Signal kick = Thump(54, 0.06);
  Add(kick, Burst(2200, 0.8, 0.003, dice), 0.15);
  // Saturates after the mix, so thump and click are driven together.
  return Saturated(kick, 1.5);
}

Signal Snare(double, double, Dice& dice) {
  Signal snare = Burst(2700, 0.55, 0.042, dice);
  Add(snare, Thump(185, 0.025), 0.55);
  return snare;
}

// Longer notes raise the third argument: 0.5 s gives 0.04.
Signal HiHat(double, double seconds, Dice& dice) { return HighPass(Burst(8500, 1.2, seconds * 0.08, dice), 5500); }

}  // namespace sounds
