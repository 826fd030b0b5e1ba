#pragma once

#include <vector>

#include "engine/physics/joint.h"

namespace gameplay {

/// The joints by which a figure's hands and feet hold on to its vehicle.
class DollGrip {
 public:
  /// Each grip point takes hold of the body that it touches, if that is not the figure's own.
  void Take(const std::vector<engine::Ref<engine::Node>>& holders, float breakTorque);
  void Release();

  bool IsHolding() const;
  bool HasEverHeld() const { return !_holdersJoints.empty(); }

 private:
  std::vector<engine::Ref<engine::Joint>> _holdersJoints;
};

}  // namespace gameplay
