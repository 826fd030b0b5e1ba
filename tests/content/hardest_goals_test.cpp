#include <fstream>
#include <map>

#include "engine/assets/resources.h"
#include "engine/core/names.h"
#include "pilot/ride_arguments.h"
#include "support/ride_test.h"

namespace gameplay {
namespace {

using data::App;

/// The arguments of each line of tests/hardest_goals.txt, by the kind of goal that its comment names.
std::map<std::string, std::string> ReadRides() {
  constexpr std::string_view kComment = "  # ";
  std::ifstream file(engine::Resources::SharePath("tests/hardest_goals.txt"));
  std::map<std::string, std::string> rides;
  for (std::string line; std::getline(file, line);) {
    const size_t end = line.find(kComment);
    if (end != std::string::npos) rides[line.substr(end + kComment.size())] = line.substr(0, end);
  }
  return rides;
}

/// Of each kind of one-ride goal, the index of the one that asks for the most.
std::map<std::string, int> HardestGoals() {
  const std::vector<data::Goal>& goals = App::Goals();
  std::map<std::string, int> hardest;
  for (int index = 0; index < int(goals.size()); ++index) {
    const data::Goal& goal = goals[index];
    if (!goal.InOneDismount) continue;
    int& best = hardest.try_emplace(goal.Additional + std::string(engine::EnumName(goal.Type)), index).first->second;
    if (goal.Amount > goals[best].Amount) best = index;
  }
  return hardest;
}

using HardestGoalsTest = test::RideTest;

TEST_F(HardestGoalsTest, EachIsMetByItsRide) {
  Enter({.level = "Simple Stairs"});
  const std::map<std::string, std::string> rides = ReadRides();
  for (const auto& [kind, goal] : HardestGoals()) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(rides.contains(kind));
    const pilot::RidePlan plan = pilot::ParseRideArguments(rides.at(kind));
    Enter(plan, [index = goal] { Player().GoalIndex.Set(index); });
    const engine::Value result = pilot::Ride(*game, plan);
    EXPECT_EQ(Player().GoalIndex.Value(), goal + 1) << result.Dump();
  }
}

}  // namespace
}  // namespace gameplay
