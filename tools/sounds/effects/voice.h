#pragma once

#include "sounds/dsp/dice.h"
#include "sounds/dsp/signal.h"

namespace sounds {

/// The three lowest resonances of the mouth, in hertz.
struct Vowel {
  double first, second, third;
};

constexpr Vowel kAh{800, 1250, 2650};  ///< As in "father".
constexpr Vowel kAa{780, 1650, 2550};  ///< As in "cat".
constexpr Vowel kUh{620, 1180, 2450};  ///< As in "cut".
constexpr Vowel kOh{500, 860, 2500};   ///< As in "law".
constexpr Vowel kOo{340, 760, 2350};   ///< As in "boot".
constexpr Vowel kEe{360, 2100, 2800};  ///< As in "see".

/// One breath of the figure's voice. The mouth moves from vowel to vowel at the start, the middle and the end.
struct Cry {
  double seconds;
  double hertz;  ///< The highest pitch; the voice swoops up to it and sinks away.
  Vowel start, middle, end;
};

/// A short cry of pain.
Signal Ouch(const Cry& cry, Dice& dice);
/// A long, wavering cry of someone in flight.
Signal Scream(const Cry& cry, Dice& dice);

}  // namespace sounds
