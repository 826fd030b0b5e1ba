#pragma once

#include "sounds/dsp/dice.h"
#include "sounds/dsp/signal.h"

namespace sounds {

Signal Click(Dice& dice);
/// A handful of coins dropping onto a pile.
Signal Coins(Dice& dice);

}  // namespace sounds
