#pragma once

#include <vector>

#include "sounds/dsp/dice.h"
#include "sounds/dsp/signal.h"

/// Sounds that loop. Each is periodic by construction, so there is no seam to hide.
namespace sounds {

/// A piston engine at idle. The game raises the pitch up to five times, so nothing here lies much above 4 kHz.
struct Motor {
  /// One working cycle: when each cylinder fires, as a share of the cycle.
  std::vector<double> firings;
  int cyclesPerSecond;
  double exhaustHertz;  ///< The note that the pipe rings with.
  double exhaustDecay;  ///< Seconds; a short one pops, a long one drones.
  double clatter;       ///< Valves and tinware, relative to the exhaust.
};

Signal Engine(const Motor& motor, Dice& dice);
Signal Thruster(Dice& dice);
Signal SawIdle(Dice& dice);
Signal SawCutting(Dice& dice);
Signal Fan(Dice& dice);
Signal Steam(Dice& dice);

}  // namespace sounds
