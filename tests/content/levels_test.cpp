/*
 * Rides the levels found in the resources and checks that each ride scores, reports no errors and
 * ends in time. The fixture lists levels, vehicles and dolls from their folders, so new content is
 * covered without a change here. A further test taps the prop placeholders, and a disabled one
 * rides every combination.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/slot.h"
#include "gameplay/level/level.h"
#include "gameplay/level/prop_placeholder.h"
#include "support/partial_run.h"
#include "support/ride_test.h"

namespace gameplay {
namespace {

using engine::Resources;
using engine::Value;

constexpr double kLongestRide = 90;
constexpr float kPowers[] = {0.2f, 0.6f, 1};

// The run lasts only as long as this call, so the names are copied into strings that outlive it.
std::vector<std::string> NamesIn(std::string_view folder) {
  const test::PartialRun run({"resources"});
  std::vector<std::string> names;
  for (const std::string& path : Resources::List(folder, {".json"})) names.emplace_back(Resources::NameOf(path));
  return names;
}

class LevelsTest : public test::RideTest {
 protected:
  /// The seconds that the ride took.
  double RideAndScore(const pilot::RidePlan& plan) {
    Enter(plan);
    const Value result = pilot::Ride(*game, plan);
    const std::string ride = fmt::format("{}, {} at {}: {}", plan.level, plan.vehicle, plan.power, result.Dump());
    EXPECT_GT(result.Get("score").AsInteger(), 0) << ride;
    EXPECT_EQ(result.Get("errors").AsInteger(), 0) << ride;
    return result.Get("seconds").AsNumber();
  }

  const std::vector<std::string> levels = NamesIn("Levels");
  const std::vector<std::string> vehicles = NamesIn("Vehicles");
  const std::vector<std::string> dolls = NamesIn("Dolls");
};

TEST_F(LevelsTest, EachIsRiddenToAnEnd) {
  ASSERT_FALSE(levels.empty());
  for (size_t i = 0; i < levels.size(); ++i) {
    // Vehicles and dolls take turns, which keeps it to one ride per level: with 3 vehicles, level
    // 4 gets vehicle 1.
    const pilot::RidePlan plan{
        .level = levels[i], .vehicle = vehicles[i % vehicles.size()], .doll = dolls[i % dolls.size()], .power = 0.6f};
    EXPECT_LT(RideAndScore(plan), kLongestRide) << plan.level;
  }
}

TEST_F(LevelsTest, EveryPlaceholderCanBeTappedOnTheNarrowestScreen) {
  for (const std::string& name : levels) {
    SCOPED_TRACE(name);
    Launch(pilot::AtTheStart({.size = {1024, 768}}, {.level = name}));
    game->Tap("PROPS");
    const auto& places = Ride().Stage().Level()->PropPlaceholders();
    EXPECT_GE(places.size(), 2u);
    for (const PropPlaceholder* place : places) EXPECT_NO_THROW(game->Reach(place->GetNode().Name()));
  }
}

// It takes minutes: see docs/content.md.
TEST_F(LevelsTest, DISABLED_EveryLevelWithEveryVehicle) {
  // The times are gathered first and judged together at the end, on top of the checks of each
  // ride.
  std::vector<double> seconds;
  for (const std::string& level : levels) {
    for (const std::string& vehicle : vehicles) {
      for (const float power : kPowers) {
        seconds.push_back(RideAndScore({.level = level, .vehicle = vehicle, .power = power}));
      }
    }
  }
  std::ranges::sort(seconds);
  EXPECT_THAT(seconds[seconds.size() / 2], testing::AllOf(testing::Ge(8), testing::Le(30)));
  // The slowest few may run over the limit: of 200 sorted times, the one at index 190 has to keep
  // it, while the nine after it need not.
  EXPECT_LT(seconds[seconds.size() * 95 / 100], kLongestRide);
}

}  // namespace
}  // namespace gameplay
