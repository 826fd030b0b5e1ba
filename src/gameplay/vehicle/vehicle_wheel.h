#pragma once

#include <string>

#include "engine/physics/hinge_joint.h"
#include "gameplay/vehicle/vehicle_part.h"

namespace engine {
class Renderer;
}

namespace gameplay {

/// A wheel with a brake and perhaps a motor. It blurs as it spins, and raises dust when it slips.
class VehicleWheel : public VehiclePart {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void Update() override;
  void OnCollisionStay(const engine::Collision& hit) override;

  /// Readies the brake and starts the motor.
  void Init(float torque, float speed);
  void Control(bool drive, bool brake);
  void ShowDust(std::string_view parameters);

  /// Radians per second; negative is forward.
  float AngularSpeed() const { return GetBody().AngularVelocity(); }
  /// 1 while it rolls, and less the more it spins.
  float Grip() const;
  float TorqueCoefficient() const { return _torqueCoefficient; }
  bool IsPowered() const { return _torqueCoefficient > 0; }

 private:
  float _torqueCoefficient = 0;
  engine::Ref<engine::Renderer> _normal;
  engine::Ref<engine::Renderer> _blured;
  int _blurSpeed = 10;  ///< The angular speed from which only the blurred picture shows.
  std::string _particleName = "wheeldust";

  engine::Ref<engine::HingeJoint> _joint;
  engine::Ref<engine::Collider> _sphereCollider;
  engine::Color _normalColor;
  engine::Color _bluredColor;
  float _angularSpeed = 0;  ///< What the look goes by; a replay drives it.
};

}  // namespace gameplay
