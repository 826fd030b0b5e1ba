/*
 * Plays whole sessions through the interface, by named scripts given to Follow, and checks what
 * the player owns afterwards. Restart stands for the next launch, so what is read after it must
 * have come from storage; Install gives an empty home. Progress takes the snapshot that is
 * compared before and after. The last journey only follows its script.
 */
#include "data/backup/backup_manager.h"
#include "data/records/custom_level.h"
#include "data/records/custom_levels_manager.h"
#include "data/records/replay.h"
#include "data/records/replay_files.h"
#include "data/registry/app.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "support/journey_test.h"
#include "support/stored_files.h"

namespace test {
namespace {

using data::App;
using data::PlayerData;
using testing::Contains;

/// What a player would miss if it were lost.
std::map<std::string, int> Progress() {
  // Plain numbers under readable keys let two snapshots be compared as a whole, and a failure then
  // shows which one differs.
  return {{"coins", App::UserData().Coins.Value()},
          {"goal", App::UserData().GoalIndex.Value()},
          {"goal progress", int(App::UserData().GoalValue.Value())},
          {"record", PlayerData::GetLevelRecord("Simple Stairs")},
          {"rides", PlayerData::GetStatistics(data::StatisticsName::StartsCount)},
          {"owns Slide Down", PlayerData::GetItemBuyStatus("Slide Down")},
          {"replays", int(App::ReplaysData().size())},
          {"custom levels", int(App::CustomLevels().size())}};
}

TEST_P(Journey, AFirstRidePaysForALevelAndAllOfItIsThereAtTheNextLaunch) {
  game->UntilScene("1_Menu");
  game->Wait(3);
  EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.01f);

  Follow("first_ride");
  const int earned = App::UserData().Coins.Value();
  Follow("buy_level");
  auto progress = Progress();
  // Indexing the map adds a zero for an unknown key, so a misspelt one would also spoil the
  // comparison after the restart.
  EXPECT_EQ(progress["coins"], earned - App::Levels()[1].price());
  // The two are added up because a completed goal may raise the index and leave its progress at
  // zero.
  EXPECT_GT(progress["goal"] + progress["goal progress"], 0);
  for (const char* gained : {"record", "rides", "owns Slide Down"}) EXPECT_GT(progress[gained], 0) << gained;

  game->Restart();
  Follow("buy_level");  // It is owned by now, and costs nothing.
  EXPECT_EQ(Progress(), progress);
}

TEST_P(Journey, SettingsAreKeptAndSeenInARideWhichTheStatisticsCount) {
  Follow("settings");
  game->Restart();
  EXPECT_FALSE(App::UserData().Sound.Value());
  EXPECT_FALSE(App::UserData().SlowMo.Value());

  Follow("first_ride");
  Follow("statistics");
  EXPECT_THAT(pilot::VisibleTexts(), Contains(std::to_string(PlayerData::GetLevelRecord("Simple Stairs"))));

  game->Tap("backButton");
  Follow("buy_level");
  game->UntilPanelsRest();
  // This color, the ground color and the sprite below are the ones picked by the "settings"
  // script, and have to change with it.
  EXPECT_EQ(engine::Camera::Main()->BackgroundColor(), App::BackGroundColors()[2]);
  EXPECT_EQ(App::GroundColor(), App::GroundColors()[1]);
  std::set<std::string> sprites;
  for (auto* renderer : engine::Scenes::FindComponents<engine::SpriteRenderer>())
    sprites.insert(renderer->GetSprite().Path());
  EXPECT_THAT(sprites, Contains("ParallaxElements/1"));
}

TEST_P(Journey, AReplayIsWatchedSavedWatchedAtTheNextLaunchAndDeleted) {
  game->UntilScene("1_Menu");
  Follow("save_replay");
  // Remembered before the restart, to recognize the right replay by its score at the next launch.
  const int score = App::ReplayData()->Score;
  game->Restart();
  game->UntilScene("1_Menu");
  Follow("watch_replay");
  game->UntilText(": " + std::to_string(score));
  Follow("delete_replay");
  // Both the list in memory and the files on disk must be empty, or the replay could come back at
  // the next launch.
  EXPECT_THAT(App::ReplaysData(), testing::IsEmpty());
  EXPECT_THAT(data::ReplayFiles::LoadReplaysNames(), testing::IsEmpty());
}

TEST_P(Journey, ABackupBringsEverythingToAnEmptyHomeAsQuicklyAsALaunch) {
  Follow("first_ride");
  const data::DismountData ride("Simple", "Simple Stairs", 0, {}, {}, 1234);
  // Names in Cyrillic also show that such names survive the way through the backup.
  ASSERT_TRUE(data::ReplayFiles::SaveReplay("Кувырок", data::Replay(), &ride));
  ASSERT_TRUE(data::CustomLevelsManager::SaveLevel(data::CustomLevel("Горка")));
  Follow("buy_level");
  game->Restart();
  Follow("save_backup");
  const auto progress = Progress();
  // Held in memory, because the home that contains the file is about to be replaced by an empty
  // one.
  const engine::Bytes backup = Contents(data::BackupManager::Path());

  Install();
  game->UntilScene("1_Menu");
  const double launchTime = engine::Time::RealTime();
  // If the new home already matched, the comparison after loading would prove nothing.
  ASSERT_NE(Progress(), progress);
  engine::ReplaceFile(data::BackupManager::Path(), backup);
  Follow("load_backup");
  // The splash has to be seen first. Otherwise the wait for the menu could end at once, in the
  // menu from which the backup was loaded.
  game->UntilScene("Splash");
  game->Until(
      "the menu", [] { return engine::Scenes::ActiveName() == "1_Menu"; }, launchTime + 1);
  EXPECT_EQ(Progress(), progress);

  // The snapshot only counts replays and levels, so their names are looked up on the screens that
  // list them.
  game->Tap("replaysButton");
  game->UntilText("Кувырок");
  game->Tap("backButton");
  game->Tap("editorButton");
  game->UntilText("Горка");
}

TEST_P(Journey, EveryScreenAroundAFirstRideReadsWell) { Follow("look_around"); }

INSTANTIATE_TEST_SUITE_P(, Journey, testing::ValuesIn(EveryDevice()), testing::PrintToStringParamName());

}  // namespace
}  // namespace test
