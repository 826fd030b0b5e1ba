#pragma once

#include <vector>

#include "engine/physics/layers.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
class Graphic;
}  // namespace engine

namespace framework {

/// A probe for test scenes: at each press it logs the collider at its own position, and turns its image and label
/// green, until the release, if that collider's node is named like its own.
class ColliderDetector : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void FixedUpdate() override;

 private:
  struct Tinted {
    engine::Ref<engine::Graphic> graphic;
    engine::Color initialColor;
  };

  void Probe() const;

  engine::LayerMask _layerMask;
  engine::Ref<engine::Collider> _box;  ///< Accepted in data, but the probe does not need it.
  std::vector<Tinted> _graphics;
};

}  // namespace framework
