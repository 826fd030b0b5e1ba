#pragma once

#include "engine/scene/component.h"

namespace gameplay {

class Doll;

/// Muscle tone: the figure keeps its pose while it holds on to its vehicle, and goes limp when it lets go or is hurt.
class PoseHold : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void FixedUpdate() override;

 private:
  float _force = 5000;  ///< Torque per radian.
  float _damper = 100;

  engine::Ref<Doll> _doll;
  bool _isBraced = false;
};

}  // namespace gameplay
