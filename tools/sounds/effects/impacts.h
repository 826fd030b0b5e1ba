#pragma once

#include "sounds/dsp/dice.h"
#include "sounds/dsp/signal.h"

/// Things that hit one another. The dice make each variant a little different in size and grain.
namespace sounds {

Signal BodyHit(Dice& dice);
Signal BoneCrack(Dice& dice);
Signal VehicleCrash(Dice& dice);
Signal WoodHit(Dice& dice);
Signal MetalHit(Dice& dice);
Signal BrickHit(Dice& dice);
Signal BallHit(Dice& dice);
Signal ArrowShot(Dice& dice);
Signal ArrowHit(Dice& dice);

}  // namespace sounds
