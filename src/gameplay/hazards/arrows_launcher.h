#pragma once

#include "engine/assets/template.h"
#include "gameplay/hazards/arrow.h"

namespace gameplay {

/// A zone that lets off one volley of arrows when the figure enters it.
class ArrowsLauncher : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine Fire();

  engine::Template _arrow;
  int _arrowsCount = 0;
  float _arrowsAngle = 0;        ///< Degrees in this node's frame; at 0 they fly left, at 90 down.
  glm::vec2 _spawnZone{10, 10};  ///< The box about this node in which the arrows wait.
  bool _widthSpawn = true;
  bool _heightSpawn = true;
  float _arrowsDelay = 0;  ///< Seconds before each arrow.

  std::vector<engine::Ref<Arrow>> _arrows;
  engine::Ref<engine::Collider> _zone;
};

}  // namespace gameplay
