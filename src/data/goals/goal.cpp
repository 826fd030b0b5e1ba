#include "data/goals/goal.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/player/player_data.h"
#include "engine/core/math.h"
#include "framework/localisation/sl.h"

namespace data {
namespace {

using framework::Sl;

/// How a goal of each type is put into words: its task, then the amount with the unit that fits it, then the condition;
/// or, without a unit, the task's text with the amount in place of its "{0}".
struct Wording {
  GoalType type;
  std::string_view task;
  bool namesBodyPart;  ///< The bones to break, after the task: "bones", or those of the goal's body part.
  std::string_view unit;
  std::string_view condition;
};

constexpr Wording kWordings[] = {
    {GoalType::Score, "GoalScore", false, "NPoints", ""},
    {GoalType::Bones, "GoalBreak", true, "NTimes", ""},
    {GoalType::Flips, "GoalMake", false, "NFlips", ""},
    {GoalType::Air, "GoalAir", false, "NSeconds", ""},
    {GoalType::VehicleParts, "GoalBreak", false, "NVehicleParts", ""},
    {GoalType::ScoreWithoutVehicle, "GoalScore", false, "NPoints", "GoalWithoutVehicle"},
    {GoalType::Velocity, "GoalVelocity", false, "", ""},
    {GoalType::TNT, "GoalTNT", false, "", ""},
    {GoalType::Arrows, "GoalArrows", false, "NTimes", ""},
    {GoalType::Saws, "GoalSaws", false, "NTimes", ""},
    {GoalType::ScoreAlive, "GoalScore", false, "NPoints", "GoalAlive"},
    {GoalType::Meters, "GoalMeters", false, "NMeters", ""},
};

/// "Break" "head" "3" "times", "Score" "2000" "points" "without vehicle".
std::string Task(GoalType type, int amount, const std::string& bodyPart) {
  const Wording& wording = *std::ranges::find(kWordings, type, &Wording::type);
  if (wording.unit.empty()) return Sl::Format(wording.task, amount);
  std::string text = Sl::GetValue(wording.task);
  if (wording.namesBodyPart) text += " " + Sl::GetValue(bodyPart.empty() ? "GoalBones" : "GoalBreak" + bodyPart);
  text += fmt::format(" {} {}", amount, Sl::GetValue(wording.unit, amount));
  if (!wording.condition.empty()) text += " " + Sl::GetValue(wording.condition);
  return text;
}

int Progress() { return engine::RoundToInt(PlayerData::Current().GoalValue.Value()); }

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
