#pragma once

#include "engine/physics/joint.h"

namespace engine {

struct JointMotor {
  void Describe(Fields& fields);

  float force = 0;           ///< The most torque that it gives.
  float targetVelocity = 0;  ///< Degrees per second; negative is clockwise.
  bool freeSpin = false;     ///< It only drives, and never brakes.
};

struct JointSpring {
  void Describe(Fields& fields);

  float force = 0;        ///< Torque per radian from the target.
  float damper = 0;       ///< Torque per radian per second.
  float targetAngle = 0;  ///< Degrees.
};

/// Lets its body turn about the anchor. Angles are those of its body against the connected one, counted from the rest
/// pose. The motor, while it is on, takes the place of the spring.
class HingeJoint : public Joint {
 public:
  void Describe(Fields& fields) override;

  /// Degrees, within half a turn.
  float Angle() const;
  /// The least and the greatest angle, if it has limits.
  const std::optional<glm::vec2>& Limits() const { return _limits; }

  bool UseMotor() const { return _useMotor; }
  void SetUseMotor(bool use) { _useMotor = use; }
  const JointMotor& Motor() const { return _motor; }
  void SetMotor(const JointMotor& motor) { _motor = motor; }

  bool UseSpring() const { return _useSpring; }
  void SetUseSpring(bool use) { _useSpring = use; }
  const JointSpring& Spring() const { return _spring; }
  void SetSpring(const JointSpring& spring) { _spring = spring; }

 private:
  b2Joint* Create(const Frame& frame) override;
  void BeforeSubStep() override;

  std::optional<glm::vec2> _limits;
  float _friction = 0;  ///< Torque that resists turning, and lets a limp figure come to rest.
  bool _useMotor = false;
  JointMotor _motor;
  bool _useSpring = false;
  JointSpring _spring;
};

}  // namespace engine
