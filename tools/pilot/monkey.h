#pragma once

#include <cstdint>

namespace pilot {

class Pilot;

/// Taps, holds, drags, scrolls, presses keys and types at random for that many simulated seconds. If that quits the
/// game, it is launched again. Then it taps its way back to the menu's main screen, and throws `Failure` if it cannot.
void RunMonkey(Pilot& pilot, double seconds, uint64_t seed);

}  // namespace pilot
