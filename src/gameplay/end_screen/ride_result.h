#pragma once

#include "data/goals/goal.h"
#include "engine/core/ref.h"

namespace gameplay {

class Doll;
class Level;
class ScorePanel;
class Vehicle;

/// A settled ride, as the end screen is told of it.
struct RideResult {
  engine::Ref<Level> level;
  engine::Ref<Doll> doll;
  engine::Ref<Vehicle> vehicle;
  engine::Ref<ScorePanel> scorePanel;
  const data::Goal* currentGoal = nullptr;
  bool currentGoalCompleted = false;
  const data::Goal* newGoal = nullptr;  ///< The one after a completed goal, unless that was the last.
  bool customLevel = false;
};

}  // namespace gameplay
