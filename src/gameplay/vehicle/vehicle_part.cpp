/*
 * Turns the breaking of a part's joint into an effect, points, goal progress and a sound, all
 * scaled by one strength. The effect is also recorded as an event, which a replay answers through
 * ShowCrash without scoring again. The vehicle must have been set before a joint breaks, which
 * Vehicle does in its Awake.
 */
#include "gameplay/vehicle/vehicle_part.h"

#include "gameplay/audio/random_audio.h"
#include "gameplay/effects/effect.h"
#include "gameplay/score/ride_context.h"
#include "gameplay/vehicle/vehicle.h"
#include "replay/recorder/record_event.h"

namespace gameplay {
namespace {

constexpr float kPointsPerStrength = 100;
constexpr float kVolumePerStrength = 0.125f;

// All but the most violent breaks are told apart by the part's mass alone.
constexpr float kForcePerStrength = 10'000'000;
constexpr float kViolentStrength = 110;  ///< Of force, below which it counts for nothing.
constexpr float kViolentWeight = 2;
constexpr float kStrengthPerMass = 0.25f;

// A mass of 4 with a force of 1,200,000,000 gives (120 - 110) * 2 + 4 * 0.25 = 21. Under
// 1,100,000,000 only the mass counts, and the same part gives 1, worth 100 points.
float BreakStrength(float force, float mass) {
  return std::max(0.f, force / kForcePerStrength - kViolentStrength) * kViolentWeight + mass * kStrengthPerMass;
}

}  // namespace

void VehiclePart::Describe(engine::Fields& fields) {
  fields.Add("crashAudio", _crashAudio);
  fields.AddReceiver("ShowCrash", this, &VehiclePart::ShowCrash);
}

void VehiclePart::Awake() {
  GroundDedector::Awake();
  const auto* joint = GetComponent<engine::Joint>();
  if (joint && joint->ConnectedBody()) {
    // A part at (0, 0) joined to a body at (4, 2) keeps (2, 1), so the crash shows between the
    // two.
    _breakPosition = (joint->ConnectedBody()->GetNode().Position() - GetNode().Position()) / 2.f;
  }
}

void VehiclePart::OnJointBreak(float breakForce) {
  _isBroken = true;
  const Effect crash{BreakStrength(breakForce, GetBody().Mass()), {GetNode().Position() + _breakPosition}};
  crash.Show(_vehicle->CrashParticleName());
  AddScore(engine::RoundToInt(crash.strength * kPointsPerStrength), ScoreType::VehicleBreak, {}, /*withElement=*/false);
  AdvanceGoal(data::GoalType::VehicleParts);
  if (_crashAudio) _crashAudio->Play(crash.strength * kVolumePerStrength);
  // The name must match the receiver added in Describe.
  replay::RecordEvent(*this, "ShowCrash", crash.ToString());
}

void VehiclePart::ShowCrash(std::string_view parameters) { Effect::Show(_vehicle->CrashParticleName(), parameters); }

void VehiclePart::SetVehicle(Vehicle* vehicle) { _vehicle = vehicle; }

}  // namespace gameplay
