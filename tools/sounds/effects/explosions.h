#pragma once

#include "sounds/dsp/dice.h"
#include "sounds/dsp/signal.h"

namespace sounds {

Signal Blast(Dice& dice);
Signal RocketLaunch(Dice& dice);
/// A shell bursting in the sky, with its glitter.
Signal Firework(Dice& dice);

}  // namespace sounds
