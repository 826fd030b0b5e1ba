#include "engine/physics/hinge_joint.h"

#include "engine/physics/world.h"

namespace engine {
namespace {

/// A spring is the solver's motor, aimed at closing the angle at this rate per second with no more than the spring's
/// torque. Unlike a torque applied from outside, that is stable at any stiffness and never overshoots.
constexpr float kSpringRate = 10;
/// A free-spinning motor lets go once the joint turns this many times as fast as the motor drives it.
constexpr float kOutrunRatio = 1.01f;

b2RevoluteJoint* AsHinge(b2Joint* joint) { return static_cast<b2RevoluteJoint*>(joint); }

}  // namespace

void JointMotor::Describe(Fields& fields) {
  fields.Add("force", force);
  fields.Add("targetVelocity", targetVelocity);
  fields.Add("freeSpin", freeSpin);
}

void JointSpring::Describe(Fields& fields) {
  fields.Add("force", force);
  fields.Add("damper", damper);
  fields.Add("targetAngle", targetAngle);
}

void HingeJoint::Describe(Fields& fields) {
  Joint::Describe(fields);
  fields.Add("limits", _limits);
  fields.Add("friction", _friction);
  fields.Add("useMotor", _useMotor);
  fields.Add("motor", _motor);
  fields.Add("useSpring", _useSpring);
  fields.Add("spring", _spring);
}

float HingeJoint::Angle() const {
  World().Sync();
  return SolverJoint() ? DeltaAngle(0, Degrees(AsHinge(SolverJoint())->GetJointAngle())) : 0;
}

b2Joint* HingeJoint::Create(const Frame& frame) {
  auto definition = frame.Define<b2RevoluteJointDef>();
  if (_limits) {
    definition.enableLimit = true;
    definition.lowerAngle = Radians(std::min(_limits->x, _limits->y));
    definition.upperAngle = Radians(std::max(_limits->x, _limits->y));
    // Limits may reach past half a turn, so count the turns that bring the present angle nearest to them.
    const float angle = frame.bodyB->GetAngle() - frame.bodyA->GetAngle() - frame.restAngle;
    const float middle = (definition.lowerAngle + definition.upperAngle) / 2;
    definition.referenceAngle += 2 * kPi * std::round((angle - middle) / (2 * kPi));
  }
  return World().Solver().CreateJoint(&definition);
}

void HingeJoint::BeforeSubStep() {
  b2RevoluteJoint* hinge = AsHinge(SolverJoint());
  if (!hinge) return;
  float speed = 0;
  float torque = _friction;
  if (_useMotor) {
    speed = Radians(_motor.targetVelocity);
    const bool isOutrun = _motor.freeSpin && hinge->GetJointSpeed() * speed > speed * speed * kOutrunRatio;
    torque = isOutrun ? 0 : _motor.force;
  } else if (_useSpring) {
    if (!hinge->GetBodyB()->IsAwake()) return;
    const float error = Radians(DeltaAngle(Degrees(hinge->GetJointAngle()), _spring.targetAngle));
    speed = error * kSpringRate;
    torque += _spring.force * std::abs(error) + _spring.damper * std::abs(hinge->GetJointSpeed());
  }
  hinge->EnableMotor(torque > 0);
  hinge->SetMotorSpeed(IsUsable(speed) ? speed : 0);
  hinge->SetMaxMotorTorque(Bounded(torque, 0));
}

}  // namespace engine
