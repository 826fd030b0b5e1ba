#pragma once

#include "replay/elements/replay_element.h"

namespace gameplay {

/// Records what the sounds of its node's vehicle go by.
class VehicleReplayElement : public replay::BaseReplayElement {
 public:
  void PrepareToRecord() override;
};

/// Records a wheel's spin too, which is far too fast to be read from its sampled angle.
class VehicleWheelReplayElement : public replay::ReplayElement2D {
 public:
  void PrepareToRecord() override;
};

}  // namespace gameplay
