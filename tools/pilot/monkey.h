#pragma once

#include <cstdint>

#include "pilot/journeys.h"

namespace pilot {

class Pilot;

/// Taps, holds, drags, scrolls, presses keys and types at random for that many simulated seconds, and now and then
/// goes about an errand such as keeping a replay or restoring a backup. If that quits the game, it is launched again.
/// Says which journeys it came to the end of.
Journeys RunMonkey(Pilot& pilot, double seconds, uint64_t seed);
/// Taps whatever closes or leaves until the menu's main screen is there. Throws `Failure` if it never is.
void FindWayBack(Pilot& pilot, uint64_t seed);

}  // namespace pilot
