#pragma once

#include <map>
#include <optional>

#include "engine/scene/singleton.h"
#include "gameplay/score/ride_context.h"

namespace test {

/// Takes the place of the game scene's controller, for tests of single pieces of a ride.
class StandInRide : public gameplay::RideContext {
 public:
  static StandInRide& Create() { return engine::Node::Create("ride").AddComponent<StandInRide>(); }

  void Awake() override { engine::Singleton<RideContext>() = this; }
  void AddScore(int amount, gameplay::ScoreType type, std::string_view, bool) override { scores[type] += amount; }
  const data::Goal* CurrentGoal() const override { return goal ? &*goal : nullptr; }
  engine::Node* Target() const override { return target; }
  bool HasVehicle() const override { return false; }

  std::map<gameplay::ScoreType, int> scores;
  std::optional<data::Goal> goal;
  engine::Ref<engine::Node> target;
};

}  // namespace test
