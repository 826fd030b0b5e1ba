/*
 * Builds the fixed list of goals from a table of series. Each row becomes a template in a pool;
 * round after round, the templates that are due are shuffled and give one goal apiece, and those
 * used up leave the pool until it is empty. A reward depends only on the goal's place in the list,
 * so the sum of rewards needs no list.
 */
#include "data/goals/goal_list.h"

#include "data/goals/goal_variant.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace data {
namespace {

using enum GoalType;

constexpr int kSeed = 24;
constexpr int kFirstReward = 110;
constexpr int kRewardStep = 10;

constexpr bool kOneRide = true;
constexpr bool kOverRides = false;

/// The n-th goal of a series asks for `step` * n + `offset`.
struct Series {
  GoalType type;
  bool inOneDismount;
  const char* bodyPart;
  int count;
  int step;
  int offset;
  // Checked only between rounds: rows with 10 here join at 14 goals, as the first two rounds give
  // seven each.
  int appearsAfter;
};

// Row order feeds the shuffle, so moving a row changes the list. A later row can carry on from an
// earlier one: Air in one ride asks for 2 to 6, then for 7 to 10.
constexpr Series kSeries[] = {
    {Score, kOneRide, "", 10, 2000, 0, 0},
    {Score, kOverRides, "", 10, 10000, 0, 0},
    {ScoreWithoutVehicle, kOneRide, "", 10, 1500, 0, 20},
    {ScoreWithoutVehicle, kOverRides, "", 10, 10000, 0, 20},
    {Air, kOneRide, "", 5, 1, 1, 0},
    {Air, kOverRides, "", 10, 5, 0, 0},
    {Flips, kOneRide, "", 5, 1, 0, 0},
    {Flips, kOverRides, "", 10, 3, 0, 0},
    {VehicleParts, kOneRide, "", 9, 1, 0, 10},
    {VehicleParts, kOverRides, "", 9, 10, 0, 10},
    {Velocity, kOneRide, "", 10, 10, 10, 0},
    {Bones, kOneRide, "", 10, 4, -3, 10},
    {Bones, kOverRides, "", 10, 20, 0, 10},
    {Bones, kOneRide, "Leg", 5, 2, 0, 30},
    {Bones, kOverRides, "Leg", 5, 20, 0, 30},
    {Bones, kOneRide, "Arm", 5, 2, 0, 30},
    {Bones, kOverRides, "Arm", 5, 20, 0, 30},
    {Bones, kOneRide, "Spine", 5, 1, 0, 30},
    {Bones, kOverRides, "Spine", 5, 20, 0, 30},
    {Bones, kOneRide, "Head", 5, 1, 0, 30},
    {Bones, kOverRides, "Head", 5, 20, 0, 30},
    {Score, kOneRide, "", 10, 3000, 20000, 158},
    {Score, kOverRides, "", 10, 30000, 100000, 158},
    {ScoreWithoutVehicle, kOneRide, "", 10, 1500, 15000, 158},
    {ScoreWithoutVehicle, kOverRides, "", 10, 10000, 100000, 158},
    {Air, kOneRide, "", 4, 1, 6, 180},
    {Air, kOverRides, "", 5, 5, 50, 158},
    {VehicleParts, kOverRides, "", 3, 10, 90, 160},
    {TNT, kOneRide, "", 10, 1, 0, 158},
    {TNT, kOverRides, "", 10, 5, 0, 158},
    {Bones, kOneRide, "", 6, 2, 38, 180},
    {Bones, kOverRides, "", 5, 20, 200, 160},
    {ScoreAlive, kOneRide, "", 10, 1000, 0, 242},
    {ScoreAlive, kOverRides, "", 5, 5000, 0, 242},
    {Arrows, kOneRide, "", 10, 1, 0, 242},
    {Arrows, kOverRides, "", 10, 10, 0, 242},
    {Saws, kOneRide, "", 10, 1, 0, 242},
    {Saws, kOverRides, "", 10, 10, 0, 242},
    {Meters, kOneRide, "", 12, 5, 40, 242},
    {Meters, kOverRides, "", 12, 50, 250, 242},
    {TNT, kOverRides, "", 10, 5, 50, 250},
};

std::vector<GoalVariant> MakePool() {
  std::vector<GoalVariant> pool;
  for (const Series& series : kSeries) {
    // The function outlives this loop, so it must refer to the row in `kSeries`, not to a local
    // copy.
    const auto amount = [&series](int number) { return series.step * number + series.offset; };
    pool.emplace_back(series.type, series.inOneDismount, series.bodyPart, series.count, amount, series.appearsAfter);
  }
  return pool;
}

/// The templates that have appeared once `made` goals exist; if none has, all of them.
std::vector<GoalVariant*> Candidates(std::vector<GoalVariant>& pool, int made) {
  std::vector<GoalVariant*> all;
  std::vector<GoalVariant*> appeared;
  for (GoalVariant& variant : pool) {
    all.push_back(&variant);
    if (variant.ApearAfter <= made) appeared.push_back(&variant);
  }
  // Without the fallback, a round with nothing due would add no goal and `GenerateGoals` would
  // loop forever.
  return appeared.empty() ? all : appeared;
}

}  // namespace

std::vector<Goal> GenerateGoals() {
  // A stream of its own: seeding the run's generator would make every launch play out alike.
  engine::RandomStream random(kSeed);
  std::vector<Goal> goals;
  for (std::vector<GoalVariant> pool = MakePool(); !pool.empty();) {
    std::vector<GoalVariant*> candidates = Candidates(pool, int(goals.size()));
    random.Shuffle(candidates);
    for (GoalVariant* variant : candidates) {
      // The pool holds only templates with goals left, so there is a value. The size is read
      // before the goal is added: the first pays 110, the second 120.
      goals.push_back(variant->GetNextGoal(kFirstReward + kRewardStep * int(goals.size())).value());
    }
    // This shifts the templates in the pool, so pointers to them last for one round only.
    std::erase_if(pool, [](const GoalVariant& variant) { return variant.Left == 0; });
  }
  return goals;
}

int TotalGoalRewards(int count) {
  const double goals = std::max(count, 0);
  // Three goals pay 3 * 110 + 10 * 3 * 2 / 2 = 360, that is 110 + 120 + 130. Doubles keep the
  // products from overflowing an int.
  return engine::TruncateToInt(goals * kFirstReward + kRewardStep * goals * (goals - 1) / 2);
}

}  // namespace data
