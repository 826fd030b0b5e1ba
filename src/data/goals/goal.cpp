#include "data/goals/goal.h"

#include <fmt/core.h>

#include "data/registry/app.h"
#include "engine/core/math.h"
#include "framework/localisation/sl.h"

namespace data {
namespace {

using framework::Sl;

/// "Make" "3" "flips".
std::string Counted(const std::string& task, int amount, std::string_view unitKey) {
  return fmt::format("{} {} {}", task, amount, Sl::GetValue(unitKey, amount));
}

std::string Task(GoalType type, int amount, const std::string& bodyPart) {
  switch (type) {
    case GoalType::Score:
      return Counted(Sl::GetValue("GoalScore"), amount, "NPoints");
    case GoalType::Bones: {
      const std::string bones = Sl::GetValue(bodyPart.empty() ? "GoalBones" : "GoalBreak" + bodyPart);
      return Counted(Sl::GetValue("GoalBreak") + " " + bones, amount, "NTimes");
    }
    case GoalType::Flips:
      return Counted(Sl::GetValue("GoalMake"), amount, "NFlips");
    case GoalType::Air:
      return Counted(Sl::GetValue("GoalAir"), amount, "NSeconds");
    case GoalType::VehicleParts:
      return Counted(Sl::GetValue("GoalBreak"), amount, "NVehicleParts");
    case GoalType::ScoreWithoutVehicle:
      return Task(GoalType::Score, amount, {}) + " " + Sl::GetValue("GoalWithoutVehicle");
    case GoalType::Velocity:
      return Sl::Format("GoalVelocity", amount);
    case GoalType::TNT:
      return Sl::Format("GoalTNT", amount);
    case GoalType::Arrows:
      return Counted(Sl::GetValue("GoalArrows"), amount, "NTimes");
    case GoalType::Saws:
      return Counted(Sl::GetValue("GoalSaws"), amount, "NTimes");
    case GoalType::ScoreAlive:
      return Task(GoalType::Score, amount, {}) + " " + Sl::GetValue("GoalAlive");
    case GoalType::Meters:
      return Counted(Sl::GetValue("GoalMeters"), amount, "NMeters");
  }
  return {};
}

int Progress() { return engine::RoundToInt(App::UserData().GoalValue.Value()); }

}  // namespace

Goal::Goal(int reward, GoalType type, int amount, bool inOneDismount, std::string additional)
    : Reward(reward),
      Type(type),
      Amount(amount),
      InOneDismount(inOneDismount || type == GoalType::Velocity),
      Additional(std::move(additional)),
      Description(Task(Type, Amount, Additional)) {
  if (InOneDismount) Description += " " + Sl::GetValue("GoalOnce");
}

bool Goal::CheckForComplete() const { return Progress() >= Amount; }

std::string Goal::GetAmountDescription() const {
  return fmt::format("({} / {})", std::max(0, std::min(Progress(), Amount)), Amount);
}

}  // namespace data
