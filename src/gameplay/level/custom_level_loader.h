#pragma once

#include "data/records/custom_level.h"
#include "gameplay/level/level.h"

namespace gameplay {

/// Builds a player-made level below `parent`. The level and `floor` are moved so that the ride starts at the origin.
/// An item that cannot be used is left out with a warning.
Level& LoadCustomLevel(const data::CustomLevel& record, engine::Node& parent, engine::Node& floor);

}  // namespace gameplay
