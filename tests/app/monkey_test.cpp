#include "pilot/monkey.h"

#include "data/backup/backup_manager.h"
#include "data/records/custom_level.h"
#include "data/records/custom_levels_manager.h"
#include "data/records/replay.h"
#include "data/records/replay_files.h"
#include "data/registry/app.h"
#include "engine/core/time.h"
#include "support/pilot_test.h"

namespace pilot {
inline void PrintTo(const Errand& errand, std::ostream* out) { *out << errand.steps; }
}  // namespace pilot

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

using WayBack = test::PilotTest;
constexpr double kPatience = 30;  ///< Seconds in which a player who wants the menu finds it.

// Neither placing props nor the moment before a ride offers a pause button: only the ride's start leads on.
TEST_F(WayBack, FromPlacingProps) {
  Launch({.size = {800, 480}, .scene = "2_Game", .prepare = [] { data::App::SetCurrentLevelName("Simple Stairs"); }});
  game->Tap("propsButton");
  const double start = engine::Time::RealTime();
  pilot::FindWayBack(*game, 1);
  EXPECT_LT(engine::Time::RealTime() - start, kPatience) << "the way back was stumbled upon";
}

class Errand : public test::PilotTest, public testing::WithParamInterface<pilot::Errand> {};

// Were a button renamed, the monkey would never again come to the end of that journey, and no soak would tell.
TEST_P(Errand, EndsItsJourneyFromTheMainScreen) {
  Launch();
  game->UntilScene("1_Menu");
  const data::DismountData ride("Simple", "Simple Stairs", 0, {}, {}, 1234);
  ASSERT_TRUE(data::ReplayFiles::SaveReplay("Кувырок", data::Replay(), &ride));
  ASSERT_TRUE(data::CustomLevelsManager::SaveLevel(data::CustomLevel("Горка")));
  ASSERT_TRUE(data::BackupManager::SaveBackup());
  game->Restart();
  game->UntilScene("1_Menu");

  const pilot::Journeys journeys = pilot::GoAbout(*game, GetParam(), 1);
  EXPECT_EQ(journeys.Count(GetParam().journey), 1) << journeys.Counts().Dump();
}

INSTANTIATE_TEST_SUITE_P(, Errand, testing::ValuesIn(pilot::kErrands), [](const auto& errand) {
  std::string name = std::string(errand.param.journey) + std::to_string(errand.index);
  std::erase(name, ' ');
  return name;
});

}  // namespace
}  // namespace app
