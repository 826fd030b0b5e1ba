/*
 * Plays one planned ride and measures it, and lists the content that a plan can choose from.
 * AtTheStart puts the plan into the options' prepare hook, so that the selection is made inside
 * the new run but before the game scene loads. Ride then waits for the ready phase, starts the
 * simulation and samples the doll after each frame until the ride settles or its time is up.
 */
#include "pilot/ride.h"

#include <fmt/core.h>

#include <map>

#include "data/registry/app.h"
#include "engine/core/time.h"
#include "framework/loading/loading.h"
#include "gameplay/level/prop_placeholder.h"
#include "gameplay/ride/game.h"
#include "gameplay/score/score_panel.h"
#include "gameplay/selection/ride_selection.h"
#include "pilot/contact_sheet.h"
#include "sandbox/ground/settings.h"

namespace pilot {
namespace {

using data::App;
using data::GoalType;
using engine::Value;
using gameplay::Game;
using gameplay::RidePhase;

// In simulated seconds, which makes 7200 frames.
constexpr double kLongestRide = 120;

Value Rounded(double value) { return std::round(value * 100) / 100; }

std::vector<std::string> LevelNames() {
  std::vector<std::string> names;
  for (const data::CatalogueItem& level : App::Levels()) names.push_back(level.name);
  return names;
}

size_t PlaceholderCount(const std::string& level) {
  return engine::Template::Load("Levels/" + level)
      .Prototype()
      .GetComponentsInChildren<gameplay::PropPlaceholder>()
      .size();
}

size_t PoseCount(const std::string& vehicle) {
  using gameplay::DollPose;
  // Both an empty name and the catalogue's own "no item" mean a ride without a vehicle. Choose
  // passes the first, while ListContent passes names as the catalogue has them.
  return (vehicle.empty() || vehicle == data::kNoItem ? DollPose::LoadWithoutVehicle() : DollPose::LoadAll(vehicle))
      .size();
}

void Require(const std::vector<std::string>& names, const std::string& name, std::string_view kind) {
  if (std::ranges::count(names, name) == 0) throw Failure(fmt::format("there is no {} \"{}\"", kind, name));
}

// All checks come before the first change, so a plan that is refused leaves the current level and
// selection as they were. The level is checked first, since counting its placeholders loads it by
// name.
void Choose(const RidePlan& plan) {
  const std::string vehicle = plan.vehicle == data::kNoItem ? "" : plan.vehicle;
  Require(LevelNames(), plan.level, "level");
  if (!vehicle.empty()) Require(App::VehicleNames(), vehicle, "vehicle");
  if (!plan.doll.empty()) Require(App::DollNames(), plan.doll, "character");
  for (const std::string& prop : plan.props) Require(App::PropNames(), prop, "prop");
  if (plan.props.size() > PlaceholderCount(plan.level)) throw Failure("the level has fewer placeholders than that");
  // With 4 poses the index runs from 0 to 3.
  if (plan.pose < 0 || size_t(plan.pose) >= PoseCount(vehicle)) throw Failure("there is no such pose");

  App::SetCurrentLevelName(plan.level);
  gameplay::RideSelection::Current() = {.dollName = plan.doll,
                                        .vehicleName = vehicle,
                                        .poseIndex = plan.pose,
                                        .propNames = plan.props,
                                        .propsLevel = plan.level};
}

}  // namespace

Options AtTheStart(Options options, const RidePlan& plan) {
  options.scene = "2_Game";
  // The plan is captured by value, because the hook is kept in the options and runs again at each
  // restart.
  options.prepare = [plan] {
    sandbox::OverrideSettings(Value::Parse(R"({"ads": {"enabled": false}})"));
    Choose(plan);
  };
  return options;
}

// Expects a pilot made with the options from AtTheStart. Of the plan, only the power and the sheet
// are used here; the rest was chosen before the scene loaded.
Value Ride(Pilot& pilot, const RidePlan& plan) {
  pilot.Until(
      "the ride to be ready", [] { return Game::Instanse() && Game::Instanse()->Phase() == RidePhase::Ready; }, 5);
  pilot.Wait(0.5);
  const engine::Ref<Game> game = Game::Instanse();
  const gameplay::Doll& doll = *game->Stage().Doll();
  const gameplay::Vehicle* vehicle = game->Stage().Vehicle();
  const engine::Object listener;
  std::map<GoalType, int> counts;
  // Subscribed before the simulation starts, so that goals reached in its first frame are counted.
  game->Achieved.Subscribe(&listener, [&counts](GoalType type) { ++counts[type]; });

  ContactSheet sheet;
  int topSpeed = 0;
  std::optional<float> meters;  // As goals count them: up to the moment at which the score freezes.
  double seconds = 0;
  if (!plan.sheet.empty()) sheet.Follow(pilot);
  game->StartSimulation(plan.power);
  // The time is counted in frames, so 90 frames make 1.5 seconds. It goes on counting if the game
  // quits and Frames does nothing, so the loop still ends.
  for (; seconds < kLongestRide && game->Phase() != RidePhase::Settled; seconds += Pilot::kFrameTime) {
    pilot.Frames(1);
    topSpeed = std::max(topSpeed, doll.Speed());
    // Overwritten in each frame until the panel is disabled, so the last value before the freeze
    // stands.
    if (!game->ScorePanel().IsDisabled) meters = doll.TotalMeters();
    if (!plan.sheet.empty() && !game->ScorePanel().IsDisabled) sheet.Follow(pilot);
  }
  if (!plan.sheet.empty()) WritePng(sheet.Compose(), plan.sheet);

  // A ride cut off by the time limit has "settled" false, and its other figures are those of that
  // moment. A goal that was never reached reads 0, since looking it up in the map creates it.
  return Value::Members{{"settled", game->Phase() == RidePhase::Settled},
                        {"seconds", Rounded(seconds)},
                        {"score", game->ScorePanel().Score()},
                        {"bones", doll.TotalBoneBreaksCount()},
                        {"torn", doll.TearedParts().size()},
                        {"flips", doll.TotalFlipCount()},
                        {"airTime", Rounded(doll.TotalAirTime())},
                        {"topSpeed", topSpeed},
                        {"meters", Rounded(meters.value_or(0))},
                        {"vehicleParts", vehicle ? vehicle->GetBrokenPartsCount() : 0},
                        {"tnt", counts[GoalType::TNT]},
                        {"arrows", counts[GoalType::Arrows]},
                        {"saws", counts[GoalType::Saws]},
                        {"alive", doll.IsAlive()},
                        {"errors", pilot.Errors()}};
}

Value Ride(const Options& options, const RidePlan& plan) {
  Pilot pilot(AtTheStart(options, plan));
  // Read out while the run is alive, so "errors" leaves out what the quit itself may raise.
  Value result = Ride(pilot, plan);
  pilot.Quit();
  return result;
}

// Gives the bounds that Choose enforces: a level's placeholders limit the props, and a vehicle's
// poses limit the pose index.
Value ListContent() {
  Value::Array levels;
  for (const std::string& name : LevelNames()) {
    levels.push_back(Value::Members{{"name", name}, {"placeholders", PlaceholderCount(name)}});
  }
  Value::Array vehicles;
  for (const std::string& name : App::VehicleNames()) {
    vehicles.push_back(Value::Members{{"name", name}, {"poses", PoseCount(name)}});
  }
  const auto names = [](const std::vector<std::string>& list) { return Value::Array(list.begin(), list.end()); };
  return Value::Members{{"levels", levels},
                        {"vehicles", vehicles},
                        {"dolls", names(App::DollNames())},
                        {"props", names(App::PropNames())}};
}

}  // namespace pilot
