#include "sounds/effects/voice.h"

#include "sounds/dsp/filters.h"
#include "sounds/dsp/sources.h"

namespace sounds {
namespace {

/// How the throat is driven during a cry.
struct Delivery {
  Curve pitch;  ///< Share of the cry's highest pitch.
  Curve loudness;
  Curve breath;  ///< Rushing air, relative to the tone.
  double rasp;   ///< 0 is a sung note, 1 a growl.
};

/// The vocal folds. A tone with a perfectly steady pitch and level is heard as a machine, hence the tremors.
Signal Throat(const Cry& cry, const Delivery& delivery, Dice& dice) {
  const Curve drift = Wander(cry.seconds, 14, dice);
  const Curve jitter = Wander(cry.seconds, 130, dice);
  const Curve flutter = Wander(cry.seconds, 160, dice);
  const Curve hertz = [&](double t) {
    return cry.hertz * delivery.pitch(t) * (1 + 0.018 * drift(t) + 0.014 * jitter(t));
  };
  const Signal tone = Normalized(Buzz(cry.seconds, hertz, 0.75, 7000));
  // Strained folds close unevenly, every second beat harder than the first.
  const Signal uneven = Sine(cry.seconds, [&](double t) { return hertz(t) / 2; });
  Signal throat = Shaped(Noise(cry.seconds, dice), delivery.breath);
  for (size_t i = 0; i < throat.size(); ++i) {
    const double strain = 1 + delivery.rasp * (0.5 * uneven[i] + 0.6 * flutter(Seconds(i)));
    throat[i] = float(throat[i] * (0.6 + 0.4 * tone[i]) + tone[i] * strain);
  }
  return throat;
}

/// The mouth, as resonators in series.
Signal Mouth(Signal sound, const Cry& cry) {
  const auto formant = [&](double Vowel::*hertz) {
    return Through({{0, cry.start.*hertz},
                    {cry.seconds * 0.2, cry.middle.*hertz},
                    {cry.seconds * 0.45, cry.middle.*hertz},
                    {cry.seconds * 0.9, cry.end.*hertz}});
  };
  sound = LowPass(std::move(sound), formant(&Vowel::first), 5);
  sound = LowPass(std::move(sound), formant(&Vowel::second), 8);
  sound = LowPass(std::move(sound), formant(&Vowel::third), 13);
  sound = LowPass(std::move(sound), 3500, 13);
  return LowPass(std::move(sound), 4500, 10);
}

Signal Utter(const Cry& cry, const Delivery& delivery, Dice& dice) {
  const Signal voice = Saturated(Mouth(Throat(cry, delivery, dice), cry), 1.4);
  return InRoom(Shaped(voice, delivery.loudness), 0.35, 0.07);
}

}  // namespace

Signal Ouch(const Cry& cry, Dice& dice) {
  const double end = cry.seconds;
  const Delivery winded{.pitch = Through({{0, 0.78}, {end * 0.18, 1}, {end, 0.56}}),
                        .loudness = Through({{0, 0}, {0.02, 1}, {end * 0.5, 0.85}, {end, 0}}),
                        .breath = Through({{0, 0.6}, {0.04, 0.14}, {end * 0.6, 0.16}, {end, 0.7}}),
                        .rasp = 0.4};
  return Utter(cry, winded, dice);
}

Signal Scream(const Cry& cry, Dice& dice) {
  const double end = cry.seconds;
  const Curve swoop = Through({{0, 0.55}, {0.18, 0.96}, {end * 0.3, 1}, {end * 0.7, 0.9}, {end * 1.1, 0.55}});
  const Curve quaver = Wobble(1, 0.022, dice.Between(5.5, 7.5));
  const Delivery terrified{.pitch = [&](double t) { return swoop(t) * quaver(t); },
                           .loudness = Through({{0, 0}, {0.1, 1}, {end * 0.65, 0.8}, {end, 0}}),
                           .breath = Through({{0, 0.3}, {0.2, 0.2}, {end, 0.4}}),
                           .rasp = 0.45};
  return Utter(cry, terrified, dice);
}

}  // namespace sounds
