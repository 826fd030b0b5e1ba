/*
 * Drives and brakes a wheel through its hinge joint, blends a sharp and a blurred picture by its
 * spin, and raises dust where it slips on ground. Init sets the strength of motor and brake, after
 * which Control only switches them on and off. The look goes by a stored spin, measured while the
 * body is simulated and otherwise left to the replay's channel.
 */
#include "gameplay/vehicle/vehicle_wheel.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "gameplay/effects/effect.h"
#include "gameplay/world/ground.h"
#include "replay/recorder/record_event.h"

namespace gameplay {
namespace {

constexpr float kBrakePerTorque = 10;
constexpr float kDegreesPerSpeed = -60;  ///< Per second; forward is clockwise.
constexpr float kSlippingGrip = 0.8f;
constexpr float kSpeedPerDust = 20;  ///< Of a slipping wheel, each unit of its mass counting as one of speed.

}  // namespace

void VehicleWheel::Describe(engine::Fields& fields) {
  VehiclePart::Describe(fields);
  fields.Add("torqueCoefficient", _torqueCoefficient);
  fields.Add("normal", _normal);
  fields.Add("blured", _blured);
  fields.Add("blurSpeed", _blurSpeed);
  fields.Add("particleName", _particleName);
  fields.AddChannel("_angularSpeed", _angularSpeed);
  fields.AddReceiver("ShowDust", this, &VehicleWheel::ShowDust);
}

void VehicleWheel::Awake() {
  VehiclePart::Awake();
  _joint = &RequireComponent<engine::HingeJoint>();
  _sphereCollider = &RequireComponent<engine::Collider>();
  if (!_normal || !_blured) return;
  _normalColor = _normal->GetColor();
  _bluredColor = _blured->GetColor();
  _blured->SetColor(_bluredColor.WithAlpha(0));
}

void VehicleWheel::Update() {
  if (!_normal || !_blured) return;
  if (!GetBody().IsKinematic()) _angularSpeed = AngularSpeed();
  // With a blur speed of 10, a spin of 5 gives 1 and both pictures show in full; at 7.5 the sharp
  // one is at half, and from 10 on it is gone. The blurred one comes in first, so the wheel never
  // turns see-through in between.
  const float blur = std::abs(_angularSpeed) / (float(_blurSpeed) / 2);
  _normal->SetColor(_normalColor.WithAlpha(_normalColor.a * (1 - engine::Clamp01(blur - 1))));
  _blured->SetColor(_bluredColor.WithAlpha(_bluredColor.a * engine::Clamp01(blur)));
}

void VehicleWheel::OnCollisionStay(const engine::Collision& hit) {
  if (!IsPowered() || engine::Time::Scale() <= 0 || !hit.collider.Find<Ground>()) return;
  const float grip = Grip();
  if (grip >= kSlippingGrip) return;
  // A grip of 0.5, an impact speed of 7.6 cut to 7 and a mass of 3 give 0.5 * 10 / 20 = 0.25.
  const Effect dust{(1 - grip) * (std::trunc(glm::length(hit.relativeVelocity)) + GetBody().Mass()) / kSpeedPerDust,
                    {glm::vec3(hit.contacts.front().point, 0)}};
  // Only dust that was really shown is recorded.
  if (dust.Show(_particleName)) replay::RecordEvent(*this, "ShowDust", dust.ToString());
}

void VehicleWheel::Init(float torque, float speed) {
  // The joint's spring serves as the brake, ten times as strong as the motor, and stays off until
  // Control asks for it.
  _joint->SetUseSpring(false);
  _joint->SetSpring({.force = _torqueCoefficient * torque * kBrakePerTorque});
  if (!IsPowered()) return;
  // A speed of 100 aims at -6000 degrees per second, or 1000 turns a minute.
  _joint->SetMotor(
      {.force = _torqueCoefficient * torque, .targetVelocity = speed * kDegreesPerSpeed, .freeSpin = true});
  _joint->SetUseMotor(true);
}

void VehicleWheel::Control(bool drive, bool brake) {
  _joint->SetUseMotor(drive && IsPowered());
  _joint->SetUseSpring(brake);
}

void VehicleWheel::ShowDust(std::string_view parameters) { Effect::Show(_particleName, parameters); }

float VehicleWheel::Grip() const {
  const float rimSpeed = std::abs(AngularSpeed() * _sphereCollider->Radius());
  // A spin of -40 on a radius of 0.5 moves the rim at 20, so a body speed of 10 gives 0.5. A wheel
  // that doesn't turn counts as gripping, which also avoids dividing by 0.
  return rimSpeed > 0 ? GetBody().Speed() / rimSpeed : 1;
}

}  // namespace gameplay
