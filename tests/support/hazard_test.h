#pragma once

#include "app/game_run.h"
#include "data/registry/app.h"
#include "engine/core/time.h"
#include "gameplay/doll/doll.h"
#include "gameplay/doll/doll_part.h"
#include "support/scene_test.h"
#include "support/stand_in_ride.h"

namespace test {

/// A live ride with nothing in it.
class HazardTest : public RunTest<app::GameRun> {
 protected:
  /// One physics step a frame.
  void Steps(int count) {
    for (int step = 0; step < count; ++step) run->Frame(engine::Time::kFixedDeltaTime + 1e-7);
  }
  /// A weightless ball of mass 1.
  static engine::Body& AddBall(glm::vec2 position, glm::vec2 velocity = {0, 0}) {
    engine::Node& node = Spawn(R"({"Body": {"gravityScale": 0}, "Collider": {"shape": "circle 0.5"}})");
    node.SetPosition(position);
    auto& body = node.RequireComponent<engine::Body>();
    body.SetVelocity(velocity);
    return body;
  }
  /// A frozen figure on the origin. The damage to `part`, before its multiplier, goes to `hits`.
  gameplay::Doll& AddDoll(std::string_view part) {
    auto& doll = engine::Template::Load("Dolls/Simple").Instantiate<gameplay::Doll>();
    doll.MinDamage = 10;
    doll.IsUseSlowMo = false;
    doll.Part(part)->Hit.Subscribe(nullptr, [this](gameplay::DollPart& hit, int score) {
      hits.push_back(engine::RoundToInt(score / hit.DamageMultiplier()));
    });
    ride.target = &doll.Part(part)->GetNode();
    return doll;
  }
  void SetGoal(data::GoalType type) { ride.goal.emplace(0, type, 1000, true); }
  static float GoalValue() { return data::App::UserData().GoalValue.Value(); }

  StandInRide& ride = StandInRide::Create();
  std::vector<int> hits;
};

}  // namespace test
