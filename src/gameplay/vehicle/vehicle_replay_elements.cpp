/*
 * Adds curves for values that can't be had from a node's movement: the two engine sound levels,
 * each only if its sound exists, and the spin of a wheel.
 */
#include "gameplay/vehicle/vehicle_replay_elements.h"

#include "gameplay/vehicle/vehicle.h"
#include "gameplay/vehicle/vehicle_wheel.h"

namespace gameplay {

void VehicleReplayElement::PrepareToRecord() {
  const engine::Ref<Vehicle> vehicle = &RequireComponent<Vehicle>();
  if (vehicle->GetEngineAudio()) {
    AddCurve("Vehicle", "_engineAudioValue", [vehicle] { return vehicle->EngineAudioValue(); });
  }
  if (vehicle->MoveBodyAudio()) {
    AddCurve("Vehicle", "_moveBodyAudioValue", [vehicle] { return vehicle->MoveBodyAudioValue(); });
  }
}

void VehicleWheelReplayElement::PrepareToRecord() {
  ReplayElement2D::PrepareToRecord();
  const engine::Ref<VehicleWheel> wheel = &RequireComponent<VehicleWheel>();
  // Curve names must equal the channel names that the components add in Describe.
  AddCurve("VehicleWheel", "_angularSpeed", [wheel] { return wheel->AngularSpeed(); });
}

}  // namespace gameplay
