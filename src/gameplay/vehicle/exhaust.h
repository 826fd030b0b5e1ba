#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace gameplay {

class Vehicle;

/// The flame and smoke of a thruster, which show while the vehicle above it in the tree thrusts.
class Exhaust : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Start() override;
  void Update() override;

 private:
  /// Clear while it is out. Its colour is recorded, so a replay knows at any moment whether it burns; it is set only
  /// when the thrust starts or stops, and so whatever drives the colour otherwise is left to do so.
  engine::Ref<engine::Renderer> _flame;
  engine::Ref<engine::ParticleSystem> _smoke;

  engine::Ref<Vehicle> _vehicle;
  bool _wasThrusting = false;
};

}  // namespace gameplay
