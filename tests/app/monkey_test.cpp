#include "pilot/monkey.h"

#include "data/records/custom_level.h"
#include "data/registry/app.h"
#include "support/pilot_test.h"

namespace app {
namespace {

class Monkey : public test::PilotTest, public testing::WithParamInterface<const char*> {};

// A taste of scripts/soak.
TEST_P(Monkey, BreaksNothingAndFindsItsWayBack) {
  Launch({.scene = GetParam(), .prepare = [] {
            data::App::UserData().Coins.SetAndSave(1'000'000);
            data::App::SetCurrentLevelName("Simple Stairs");
            if (GetParam() == std::string("4_LevelEditor")) {
              data::App::CustomLevel() = std::make_shared<data::CustomLevel>("Yard");
            }
          }});
  pilot::RunMonkey(*game, 120, 1);
  pilot::FindWayBack(*game, 1);
}

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::Values("Splash", "2_Game", "4_LevelEditor"),
                         [](const auto& scene) { return std::string(scene.param); });

}  // namespace
}  // namespace app
