#pragma once

#include <span>

#include "sounds/dsp/dice.h"
#include "sounds/dsp/signal.h"

namespace sounds {

/// One way in which a struck object rings.
struct Mode {
  double ratio;  ///< Of the object's lowest frequency.
  double gain;
  double decay;  ///< Seconds to fall by a factor of e.
};

Signal Noise(double seconds, Dice& dice);
/// Single clicks at random moments: splinters, sparks, gravel.
Signal Crackle(double seconds, const Curve& perSecond, Dice& dice);
/// Wanders smoothly between -1 and 1, turning about `hertz` times a second.
Curve Wander(double seconds, double hertz, Dice& dice);

Signal Sine(double seconds, const Curve& hertz);
/// Every harmonic below `topHertz`, the nth with the gain 1 / n^`rolloff`. A rolloff of 1 is a sawtooth.
Signal Buzz(double seconds, const Curve& hertz, double rolloff, double topHertz);

/// A struck object, until it has died away.
Signal Ring(double hertz, std::span<const Mode> modes);
/// A drum-like tone that drops to `hertz`: the weight of a blow.
Signal Thump(double hertz, double decay);
/// A burst of noise around `hertz`, peaking at 1: the surface of a blow.
Signal Burst(const Curve& hertz, double sharpness, double decay, Dice& dice);

}  // namespace sounds
