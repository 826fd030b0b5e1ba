#pragma once

#include "data/registry/app.h"
#include "gameplay/ride/game.h"
#include "pilot/ride.h"
#include "support/pilot_test.h"

namespace test {

/// A test that begins in the game scene, ready to ride.
class RideTest : public PilotTest {
 protected:
  /// `prepare` may change the player's record before the scene is built.
  void Enter(const pilot::RidePlan& plan, const std::function<void()>& prepare = {}) {
    pilot::Options options = pilot::AtTheStart({}, plan);
    options.prepare = [choose = options.prepare, prepare] {
      choose();
      if (prepare) prepare();
    };
    Launch(options);
    UntilPhase(gameplay::RidePhase::Ready);
  }
  void UntilPhase(gameplay::RidePhase phase) {
    game->Until("a phase of the ride", [phase] { return gameplay::Game::Instanse() && Ride().Phase() == phase; });
  }

  static gameplay::Game& Ride() { return *gameplay::Game::Instanse(); }
  static data::PlayerData& Player() { return data::App::UserData(); }
};

}  // namespace test
