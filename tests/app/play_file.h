#pragma once

#include <cstdint>
#include <span>

#include "pilot/pilot.h"

namespace test {

/// Reads bytes as whichever of the game's files they claim to be and, if they pass, puts them to their use: a level is
/// opened in the editor and ridden, a replay or ride record is played, and so is what a backup holds. The test assets
/// must be in reach.
void PlayFile(pilot::Pilot& game, std::span<const std::uint8_t> bytes);

}  // namespace test
