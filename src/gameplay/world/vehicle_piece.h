#pragma once

#include "gameplay/world/ground_dedector.h"

namespace gameplay {

/// A piece of a vehicle, as the rest of the ride meets it: the figure has not left its vehicle while one is near, and a
/// speed boost kicks one until it breaks off.
class VehiclePiece : public GroundDedector {
 public:
  virtual bool IsBroken() const = 0;
};

}  // namespace gameplay
