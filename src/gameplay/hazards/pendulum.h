#pragma once

#include "engine/physics/body.h"

namespace gameplay {

/// Swings its kinematic body about the node, in a live ride only.
class Pendulum : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Start() override;

  /// Degrees from hanging straight down.
  float Angle() const { return _currentAngle; }

 private:
  void TurnTo(float degrees);

  float _time = 3;         ///< Seconds for one swing.
  float _randomDelay = 0;  ///< The longest wait before the first.
  float _angle = 45;       ///< Where it starts, and how far it goes to the other side.

  engine::Ref<engine::Body> _body;
  float _currentAngle = 0;
};

}  // namespace gameplay
