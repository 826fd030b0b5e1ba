#pragma once

#include <cstdint>

namespace pilot {

class Pilot;

/// Taps, holds, drags, scrolls, presses keys and types at random for that many simulated seconds. If that quits the
/// game, it is launched again.
void RunMonkey(Pilot& pilot, double seconds, uint64_t seed);

}  // namespace pilot
