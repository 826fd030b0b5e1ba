#pragma once

#include "engine/assets/template.h"
#include "gameplay/hazards/arrow.h"

namespace gameplay {

/// A rack of arrows over a zone, which lets them off in one volley when its `Tripwire` is crossed.
class ArrowsLauncher : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Start() override;

  void Fire() { StartRoutine(Volley()); }

 private:
  engine::Routine Volley();

  engine::Template _arrow;
  int _arrowsCount = 0;
  float _arrowsAngle = 0;        ///< Degrees in this node's frame; at 0 they fly left, at 90 down.
  glm::vec2 _spawnZone{10, 10};  ///< The box about this node in which the arrows wait.
  bool _widthSpawn = true;
  bool _heightSpawn = true;
  float _arrowsDelay = 0;  ///< Seconds before each arrow.

  std::vector<engine::Ref<Arrow>> _arrows;
};

/// The zone of the launcher on its node: the first part of the figure to enter it fires the launcher, once.
class Tripwire : public engine::Component {
 public:
  static constexpr bool kSimulates = true;

  void Awake() override { _zone = &RequireComponent<engine::Collider>(); }
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Ref<engine::Collider> _zone;
};

}  // namespace gameplay
