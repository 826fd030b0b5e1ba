#pragma once

#include "sounds/dsp/dice.h"
#include "sounds/dsp/signal.h"

namespace sounds {

/// Plays one note that is held for `seconds`; it may ring on for longer. Drums pay no heed to pitch or length.
using Instrument = Signal (*)(double hertz, double seconds, Dice& dice);

Signal Marimba(double hertz, double seconds, Dice& dice);
Signal Bells(double hertz, double seconds, Dice& dice);
Signal Whistle(double hertz, double seconds, Dice& dice);
Signal Organ(double hertz, double seconds, Dice& dice);
Signal Bass(double hertz, double seconds, Dice& dice);
Signal Kick(double hertz, double seconds, Dice& dice);
Signal Snare(double hertz, double seconds, Dice& dice);
Signal HiHat(double hertz, double seconds, Dice& dice);

}  // namespace sounds
