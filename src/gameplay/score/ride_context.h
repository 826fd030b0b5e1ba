#pragma once

#include <string_view>

#include "data/goals/goal.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "gameplay/score/score_type.h"

namespace gameplay {

/// What the figure, the vehicle and the hazards need of the live ride: above all its score and its goal, which is why
/// it lives here, below them, while the controller that implements it lives above them in `ride/`. There is none in the
/// menu or in a replay, where they skip scores, goals and recording and otherwise behave the same.
class RideContext : public engine::Component {
 public:
  /// Null outside the game scene. The controller enters itself in `engine::Singleton<RideContext>()` when it wakes.
  static RideContext* Current();

  virtual void AddScore(int amount, ScoreType type, std::string_view desc = {}, bool withElement = true) = 0;
  /// Null on a custom level, and once all goals are done.
  virtual const data::Goal* CurrentGoal() const = 0;
  /// The part of the figure that the camera follows and turrets aim at.
  virtual engine::Node* Target() const = 0;
  virtual bool HasVehicle() const = 0;

  /// Raised at launch.
  engine::Event<> StartDismount;
  /// Raised for everything that a goal of that type would count, whatever the goal is.
  engine::Event<data::GoalType> Achieved;
};

/// The live ride's goal, if it is of that type.
const data::Goal* GoalOfType(data::GoalType type);
/// Adds to the progress of the live ride's goal, if it is of that type.
void AdvanceGoal(data::GoalType type, float amount = 1);
/// Scores, if there is a live ride.
void AddScore(int amount, ScoreType type, std::string_view desc = {}, bool withElement = true);

}  // namespace gameplay
