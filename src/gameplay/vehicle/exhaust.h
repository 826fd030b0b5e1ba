#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace gameplay {

class Vehicle;

/// The flame and smoke of a thruster, which show while the vehicle above it in the tree thrusts.
class Exhaust : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Start() override;
  void Update() override;

 private:
  void Ignite();
  void Extinguish();

  engine::Ref<engine::Node> _flame;  ///< Inactive in the template.
  engine::Ref<engine::ParticleSystem> _smoke;

  engine::Ref<Vehicle> _vehicle;
};

}  // namespace gameplay
