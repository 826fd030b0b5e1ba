#pragma once

#include <vector>

#include "sounds/dsp/dice.h"
#include "sounds/dsp/signal.h"

namespace sounds {

/// A jaunty stereo loop of 46 s, whose melody keeps climbing and tumbling down again.
std::vector<Signal> MenuTune(Dice& dice);

}  // namespace sounds
