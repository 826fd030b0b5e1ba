/*
 * Runs a ride's vehicle from launch on: it frees the bodies, hands torque to the wheels, applies
 * the thrust and works out how loud the engines are. Awake gathers the parts, and StartSimulate,
 * which needs them, gathers the wheels. After that the physics step applies thrust and manual
 * control from the public power field, while the frame update feeds the sounds. The two sound
 * values are also channels, so they can be set from outside as well as measured.
 */
#include "gameplay/vehicle/vehicle.h"

#include "engine/core/random.h"
#include "gameplay/audio/engine_audio.h"
#include "gameplay/score/ride_context.h"
#include "gameplay/vehicle/vehicle_wheel.h"

namespace gameplay {
namespace {

constexpr float kPowerScale = 35;
constexpr float kTorqueScale = 3.5f;
constexpr float kIdleTorqueShare = 0.35f;
constexpr int kPushSteps = 10;
constexpr float kTorqueVariation = 0.1f;  ///< Each wheel is up to this share stronger or weaker.
constexpr float kSoundPerSpeed = 100;     ///< Of a pushed body, for each unit of its push.

void Drive(EngineAudio& sound, float value) {
  sound.SetValue(value);
  // The mute is touched only when it has to change: on at 0 or below, off above.
  if (sound.IsMuted() != (value <= 0)) sound.SetMuted(value <= 0);
}

}  // namespace

void Vehicle::Describe(engine::Fields& fields) {
  BaseShopElement::Describe(fields);
  fields.Add("speed", _speed);
  fields.Add("maxTorque", _maxTorque);
  fields.Add("addDollHoldersBreakForce", _addDollHoldersBreakForce);
  fields.Add("dollPoseStrength", _dollPoseStrength);
  fields.Add("pushBody", _pushBody);
  fields.Add("pushBodyForce", _pushBodyForce);
  fields.Add("moveBody", _moveBody);
  fields.Add("moveBodyForce", _moveBodyForce);
  fields.Add("crashParticleName", _crashParticleName);
  fields.Add("engineAudio", _engineAudio);
  fields.Add("moveBodyAudio", _moveBodyAudio);
  fields.AddChannel("_engineAudioValue", _engineAudioValue);
  fields.AddChannel("_moveBodyAudioValue", _moveBodyAudioValue);
}

void Vehicle::Awake() {
  _poses = DollPose::LoadAll(GetNode().BaseName());
  // Wheels are parts too, so they are in this list as well as in the wheel lists made at launch.
  for (VehiclePart* part : GetNode().GetComponentsInChildren<VehiclePart>()) {
    part->SetVehicle(this);
    // Recorded against a tumbling chassis, a part that lies far off would swing wide between the keys of a replay.
    part->GetNode().SetParent(&GetNode());
    _parts.emplace_back(part);
  }
}

void Vehicle::FixedUpdate() {
  if (!RideContext::Current()) return;
  if (_moveBody) _moveBody->AddRelativeForce(_moveBodyForce * DismountPower);
  // Outside manual mode the motors stay as Init left them. In manual mode a power of 0 asks for
  // neither motor nor brake, and the wheels roll freely.
  if (!_isManualMode) return;
  for (VehicleWheel* wheel : _wheels) {
    if (!wheel->IsBroken()) wheel->Control(/*drive=*/DismountPower > 0, /*brake=*/DismountPower < 0);
  }
}

void Vehicle::Update() {
  if (_engineAudio) {
    // The value is played before it is measured anew, so what was last written to it is what is
    // heard. Until launch there are no motor wheels, and a value from the channel is not
    // overwritten.
    Drive(*_engineAudio, _engineAudioValue);
    if (!_torquedWheels.empty()) MeasureEngine();
  }
  if (_moveBody && _moveBodyAudio) {
    Drive(*_moveBodyAudio, _moveBodyAudioValue);
    _moveBodyAudioValue =
        _moveBody->IsKinematic() ? 0 : _moveBody->Speed() * kSoundPerSpeed / glm::length(_moveBodyForce);
  }
}

void Vehicle::StartSimulate(float dismountPower, bool isManualMode) {
  DismountPower = dismountPower * kPowerScale;
  _isManualMode = isManualMode;
  for (VehiclePart* part : _parts) part->GetBody().SetKinematic(false);

  // The power is already scaled by 35 here, so the clamp reaches 1 from a launch power of 1/35 up.
  // With a maximum torque of 20, a power of 0 gives 20 * 3.5 * 0.35 = 24.5, and 0.5 gives the full
  // 70.
  const float torque =
      float(_maxTorque) * kTorqueScale * engine::Lerp(kIdleTorqueShare, 1.f, engine::Clamp01(DismountPower));
  for (VehicleWheel* wheel : GetNode().GetComponentsInChildren<VehicleWheel>()) {
    wheel->Init(engine::Random().Range(1 - kTorqueVariation, 1 + kTorqueVariation) * torque, float(_speed));
    // The lists are only added to, so a second launch of the same vehicle would enter its wheels
    // twice.
    _wheels.emplace_back(wheel);
    if (wheel->IsPowered()) _torquedWheels.emplace_back(wheel);
  }
  if (_pushBody) {
    _pushBody->SetKinematic(false);
    StartRoutine(Push(_pushBodyForce * DismountPower, kPushSteps));
  }
}

void Vehicle::AddForce(glm::vec2 force) {
  for (VehiclePart* part : _parts) {
    if (!part->IsBroken()) part->GetBody().AddForce(force);
  }
}

engine::Routine Vehicle::Push(glm::vec2 force, int frames) {
  for (int step = 0; step < frames; ++step) {
    // Over 10 steps the force falls from its full size through 0.9 and 0.8 to 0.1 of it, which
    // adds up to 5.5 full steps.
    _pushBody->AddForce(force * (1 - float(step) / float(frames)));
    co_await engine::NextPhysicsStep();
  }
}

int Vehicle::GetBrokenPartsCount() const {
  return int(std::ranges::count_if(_parts, [](const VehiclePart* part) { return part->IsBroken(); }));
}

bool Vehicle::IsThrusting() const { return _moveBody && DismountPower > 0 && RideContext::Current(); }

void Vehicle::MeasureEngine() {
  // Forward is clockwise, so the fastest wheel has the least angular speed.
  const VehicleWheel* fastest = nullptr;
  for (const VehicleWheel* wheel : _torquedWheels) {
    if (!wheel->IsBroken() && (!fastest || wheel->AngularSpeed() < fastest->AngularSpeed())) fastest = wheel;
  }
  // Turns of -90 and -60 at a speed of 100 give 90 / 100 = 0.9. Wheels that all turn backwards
  // give a negative value, which mutes the sound, and 0 stands for no whole wheel or no speed.
  _engineAudioValue = fastest && _speed != 0 ? -fastest->AngularSpeed() / float(_speed) : 0;
}

}  // namespace gameplay
