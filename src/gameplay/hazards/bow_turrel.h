#pragma once

#include "engine/assets/template.h"
#include "gameplay/hazards/arrow.h"

namespace gameplay {

/// A turret that, from the launch on, shoots its arrows one at a time whenever the figure is in range. It aims along
/// its own y axis.
class BowTurrel : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Start() override;
  void Update() override;

 private:
  void OnStartDismount() { StartRoutine(Fire()); }
  void HoldArrows() const;
  engine::Routine Fire();

  engine::Template _arrow;
  engine::Ref<engine::Node> _arrowTransform;  ///< Where the loaded arrows sit.
  int _shoots = 5;
  float _shootFrequency = 2;  ///< Seconds before each shot, at least.
  float _radius = 10;
  bool _autoAim = true;

  std::vector<engine::Ref<Arrow>> _arrows;
  size_t _index = 0;  ///< Of the next to be shot.
  bool _inRadius = false;
};

}  // namespace gameplay
