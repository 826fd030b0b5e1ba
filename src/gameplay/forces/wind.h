#pragma once

#include "engine/physics/collider.h"

namespace gameplay {

/// A trigger zone that blows bodies along, hardest at its node and not at all one zone's height away.
class Wind : public engine::Component {
 public:
  static constexpr bool kSimulates = true;

  void Describe(engine::Fields& fields) override;
  void Awake() override { _collider = &RequireComponent<engine::Collider>(); }
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

 private:
  glm::vec2 _force{0, 10};  ///< On each collider. It turns and scales with the node.
  int _damage = 50;         ///< To each part of the figure that enters.
  float _random = 0.1f;     ///< The gusts, as a share of the force.

  engine::Ref<engine::Collider> _collider;
};

}  // namespace gameplay
