#pragma once

#include <cstdint>

namespace pilot {

class Pilot;

/// Taps, holds, drags, scrolls, presses keys and types at random for that many simulated seconds. If that quits the
/// game, it is launched again.
void RunMonkey(Pilot& pilot, double seconds, uint64_t seed);
/// Taps whatever closes or leaves until the menu's main screen is there. Throws `Failure` if it never is.
void FindWayBack(Pilot& pilot, uint64_t seed);

}  // namespace pilot
