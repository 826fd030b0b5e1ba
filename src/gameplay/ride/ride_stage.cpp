/*
 * Assembles a ride from templates below one node: the level, the figure, the vehicle and the
 * props. Each setter discards the earlier piece before making its successor, so a piece can be
 * swapped at will while the others stay. Props depend on the level, whose placeholders give their
 * positions, and poses depend on the vehicle, so the level must come before props and the vehicle
 * before a pose is looked up. `Rebuild` runs these same steps in that order for a recorded ride.
 */
#include "gameplay/ride/ride_stage.h"

#include <fmt/core.h>

#include "data/records/dismount_data.h"
#include "data/records/replay.h"
#include "data/registry/app.h"
#include "engine/assets/resources.h"
#include "gameplay/level/custom_level_loader.h"
#include "gameplay/level/prop_placeholder.h"

namespace gameplay {
namespace {

engine::Template Load(std::string_view folder, std::string_view name) {
  return engine::Template::Load(fmt::format("{}/{}", folder, name));
}

/// Out of the physics at once, and gone by the end of the frame.
void Discard(engine::Node& node) {
  node.SetActive(false);
  node.Destroy();
}

}  // namespace

void RideStage::Describe(engine::Fields& fields) {
  fields.Add("cameraFollow", _cameraFollow);
  fields.Add("floor", _floor);
  fields.Add("backGenerator", _backGenerator);
}

void RideStage::BuildLevel(std::string_view name) {
  Dress(Load("Levels", name).Instantiate<gameplay::Level>(&GetNode()));
}

void RideStage::BuildLevel(const data::CustomLevel& level) {
  _floor->SetActive(true);
  _backGenerator->SetActive(true);
  Dress(LoadCustomLevel(level, GetNode(), *_floor));
}

void RideStage::SetDoll(std::string_view name) {
  if (_doll) Discard(_doll->GetNode());
  _doll = &Load("Dolls", name.empty() ? data::App::DollNames().at(0) : name).Instantiate<gameplay::Doll>(&GetNode());
  // The camera has to be given the new figure after every swap, as the node it followed until now
  // is being destroyed.
  _cameraFollow->SetTarget(&_doll->TransformToFollow());
}

void RideStage::SetVehicle(std::string_view name) {
  if (_vehicle) Discard(_vehicle->GetNode());
  _vehicle = name.empty() ? nullptr : &Load("Vehicles", name).Instantiate<gameplay::Vehicle>(&GetNode());
}

void RideStage::SetProp(int placeholder, std::string_view name) {
  // The earlier prop goes before the name is looked at, which is how an empty name clears a place.
  // Indexing the map makes a null entry for a placeholder not used before.
  if (engine::Node* earlier = std::exchange(_props[placeholder], nullptr)) Discard(*earlier);
  if (name.empty()) return;
  // With 3 placeholders, 0 to 2 pass and 3 throws. Empty names have returned already, so a list
  // longer than the level's placeholders is accepted as long as the surplus is empty.
  if (placeholder >= std::ssize(_level->PropPlaceholders())) {
    throw engine::AssetError(fmt::format("{} has no placeholder {}", _level->Name(), placeholder));
  }
  const engine::Node& place = _level->PropPlaceholders()[size_t(placeholder)]->GetNode();
  _props[placeholder] = &Load("Props", name).Instantiate(&GetNode(), place.Position(), place.Angle());
  // The name comes from the placeholder and not from the prop, so whatever stands at placeholder 2
  // is found as "prop2".
  _props[placeholder]->SetName(fmt::format("prop{}", placeholder));
}

void RideStage::SetProps(const std::vector<std::string>& names) {
  // The position in the list is the placeholder: with "a", "" and "b", places 0 and 2 are filled
  // and 1 is emptied. Places past the end of the list keep what they had.
  for (int placeholder = 0; const std::string& name : names) SetProp(placeholder++, name);
}

void RideStage::Rebuild(const data::Replay& replay, const data::DismountData& ride) {
  SetDoll(ride.DollName);
  replay.CustomLevel ? BuildLevel(*replay.CustomLevel) : BuildLevel(ride.LevelName);
  SetProps(ride.Props());
  if (ride.SpawnedIds) _level->SpawnForReplay(*ride.SpawnedIds);
  SetVehicle(ride.Vehicle());
  // Checked only after `SetVehicle`, since the vehicle decides which list of poses the index
  // refers to.
  if (ride.PoseIndex < 0 || ride.PoseIndex >= std::ssize(Poses())) throw engine::AssetError("there is no such pose");
  _doll->SetPose(Poses()[size_t(ride.PoseIndex)]);
  if (engine::Node* arrow = _doll->ArrowEnd) arrow->SetActive(false);
  // Last, so that the bodies of every piece made above are caught, spawned objects included. A
  // body added later would still be moved by the physics.
  for (engine::Body* body : GetNode().GetComponentsInChildren<engine::Body>()) body->Freeze();
}

const std::vector<DollPose>& RideStage::Poses() {
  if (Vehicle()) return Vehicle()->Poses();
  // Loaded at the first need and kept for the life of the stage, as these poses do not depend on
  // any vehicle.
  if (_posesWithoutVehicle.empty()) _posesWithoutVehicle = DollPose::LoadWithoutVehicle();
  return _posesWithoutVehicle;
}

Vehicle* RideStage::Vehicle() const { return data::App::IsNullOrDisabled(_vehicle) ? nullptr : _vehicle.Get(); }

void RideStage::Dress(gameplay::Level& level) {
  _level = &level;
  // At once rather than by their animation, which a replay that opens paused would never finish.
  for (const PropPlaceholder* placeholder : level.PropPlaceholders()) placeholder->GetNode().SetActive(false);
  data::App::SetLevelColors(&_cameraFollow->GetCamera(), &level.GetNode());
}

}  // namespace gameplay
