#pragma once

#include <vector>

#include "gameplay/world/ground_dedector.h"

namespace gameplay {

/// A part of the figure's body, as the rest of the ride meets it: every hit that hurts the figure enters through
/// `Damage`, from a contact, a blast, an arrow, a saw or a fan.
class BodyPart : public GroundDedector {
 public:
  /// Blood, if the hit draws any, comes from `positions`.
  virtual void Damage(int damage, std::vector<glm::vec3> positions, float bloodAmount) = 0;
};

}  // namespace gameplay
