#pragma once

#include "engine/scene/component.h"

namespace gameplay {

/// A trigger zone that kicks an unbroken part of a vehicle along the zone's x axis as each of its colliders enters.
/// The kick scales with the node.
class SpeedBoost : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("force", _force); }
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  float _force = 1000;  ///< On top of what the part's mass earns it.
};

}  // namespace gameplay
