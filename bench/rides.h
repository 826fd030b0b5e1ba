#pragma once

#include "pilot/ride.h"

namespace bench {

/// The most bodies, walls and hazards that one ride can have.
inline const pilot::RidePlan kHeaviestRide{
    .level = "Meteor Shower", .vehicle = "Truck", .props = {"Brick Wall", "Cinder Brick Wall", "TNT Wall"}};

}  // namespace bench
