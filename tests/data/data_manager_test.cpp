/*
 * Checks how DataManager loads, saves and counts, by starting the game several times on one home
 * folder. Each Launch ends the current run, starts the next and spawns a manager from the kManager
 * asset, so whatever a later run knows beyond the asset has come from the file. A test that calls
 * run->Quit() first gives the game its chance to save, while a bare Launch shows what had been
 * written already. The tests reach the data through the static accessors of DataManager, which
 * follow the newest run.
 */
#include "data/save/data_manager.h"

#include <gmock/gmock.h>

#include "data/core/reports.h"
#include "data/save/catalogues.h"
#include "engine/storage/preferences.h"
#include "framework/state/game_state_manager.h"
#include "home_test.h"

namespace data {
namespace {

using framework::GameState;
using testing::AllOf;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

// Both stage lists use the id stage_1 and differ in the stage's name, so the name alone tells
// which list is in use. The bundleVersion of 7 comes back as the version of the player's data.
constexpr std::string_view kManager = R"({"DataManager": {
  "bundleVersion": 7,
  "gameData": {"gameConfig": {"levelPriceBase": 123}},
  "stageDatas": {"list": [{"name": "One", "id": "stage_1", "levels": [{"id": "level_1"}]}]},
  "stageDatas_A": {"list": [{"name": "Other", "id": "stage_1", "levels": [{"id": "level_1"}]}]},
  "vehicleDatas": {"list": [{"name": "Van", "id": "van"}, {"name": "Coupe", "id": "coupe"}]},
  "wheelDatas": {"list": [{"name": "Small", "id": "small"}, {"name": "Big Wheel", "id": "big_wheel"}]}
}})";

class DataManagerTest : public test::HomeTest {
 protected:
  // The base constructor has already started a run, but one with no DataManager in it, so the run
  // started here still counts as session 1.
  DataManagerTest() { Launch(); }

  /// Ends the run as a kill would, and starts another on the same home.
  void Launch() {
    HomeTest::Launch();
    test::Spawn(kManager);
    Frames(1);
  }
  static std::filesystem::path File() { return DataFile("com.quillomar.vortelline.gd"); }
  static UserData& User() { return *DataManager::UserData(); }
};

TEST_F(DataManagerTest, AFirstLaunchStartsFromTheAssetAndTheNextFromTheFile) {
  EXPECT_TRUE(User().IsNew() && User().isFirstTime);
  EXPECT_EQ(User().name, "YOU");
  EXPECT_EQ(DataManager::GameConfig()->LevelPriceBase(), 123);
  // Loading alone writes nothing; the file appears only with a later save.
  EXPECT_FALSE(engine::FileExists(File()));

  DataManager::GameConfig()->FTUE_Level = "Pinball";
  DataManager::VehicleDatas()->SetOwner(*DataManager::VehicleDatas()->TryGetById("coupe"));
  run->Quit();
  Launch();
  EXPECT_FALSE(User().IsNew() || User().isFirstTime);
  EXPECT_EQ(User().Session(), 2);
  EXPECT_EQ(User().VersionInstall(), 7);
  EXPECT_EQ(DataManager::GameConfig()->FTUE_Level, "Pinball");
  EXPECT_EQ(DataManager::VehicleDatas()->Current()->id, "coupe");
}

TEST_F(DataManagerTest, AMissingFileIsAWarningOnlyWhereTheGameHasStoredSomethingBefore) {
  constexpr std::string_view kNotFound = "[LoadData] Error com.quillomar.vortelline NOT found";
  std::filesystem::remove_all(home.Path());
  Launch();
  // Each also holds for an empty list, so Not(IsEmpty()) is needed to prove that the message was
  // logged at all.
  EXPECT_THAT(log->TypesOf(kNotFound), AllOf(Not(IsEmpty()), Each(engine::LogType::Log)));
  run->Quit();
  // Only the data file goes. What else the last run stored stays in the home, and that turns the
  // plain log line into a warning.
  std::filesystem::remove(File());
  Launch();
  EXPECT_THAT(log->TypesOf(kNotFound), AllOf(Not(IsEmpty()), Each(engine::LogType::Warning)));
}

TEST_F(DataManagerTest, LoadsAnotherWritersFile) {
  engine::ReplaceFile(File(), test::Sample("save.gd"));
  Launch();
  EXPECT_EQ(DataManager::GameConfig()->timeToWaitOpenAd, 8.6f);
  EXPECT_EQ(User().totalComplete, 4);
  EXPECT_EQ(User().TotalPlay(), 9);
  EXPECT_EQ(User().Session(), 3);
  EXPECT_EQ(User().VersionInstall(), 1);
  // The installed version, 1, is read from the file, while the current one, 7, is the asset's
  // bundleVersion.
  EXPECT_EQ(User().VersionCurrent(), 7);
  EXPECT_EQ(DataManager::VehicleDatas()->Current()->TopSpeedValue(), 254);
  EXPECT_TRUE(DataManager::WheelDatas()->TryGetById("big_wheel")->isUnlocked);

  DataManager::ForceLevelVarial("A");
  EXPECT_EQ(DataManager::StageDatas()->Current()->name, "Other");
  EXPECT_EQ(DataManager::StageDatas()->CurrentLevel()->bestRecord, 12.5f);
  // The asset has no list for B, so the plain stageDatas list is used again.
  DataManager::ForceLevelVarial("B");
  EXPECT_EQ(DataManager::StageDatas()->Current()->name, "One");
}

TEST_F(DataManagerTest, ASecondLoadNotifiesTwiceAndLosesNothing) {
  DataManager::Save();
  // Changed after the save, so the file does not hold it. A second load that read the file over
  // the live data would lose the 5, and one that counted as a new start would make the session 2.
  User().totalComplete = 5;
  int notices = 0;
  DataManager::OnLoaded().Subscribe(nullptr, [&] { ++notices; });
  engine::StartRoutine(nullptr, DataManager::DOLoad());
  EXPECT_EQ(notices, 1);
  Frames(3);
  EXPECT_EQ(notices, 2);
  EXPECT_EQ(User().totalComplete, 5);
  EXPECT_EQ(User().Session(), 1);
}

TEST_F(DataManagerTest, AnUnreadableFileIsSetAsideAndAFailedSaveKeepsTheEarlierOne) {
  const engine::Bytes foreign = test::Sample("ride.add");
  engine::ReplaceFile(File(), foreign);
  Launch();
  EXPECT_TRUE(User().IsNew());
  // Pausing makes the game save, which would overwrite the unreadable file had it not been moved
  // to the .damaged name first.
  run->SetPaused(true);
  EXPECT_TRUE(test::Contents(File().string() + ".damaged") == foreign);

  const engine::Bytes saved = test::Contents(File());
  User().totalWin = 1;
  {
    // The disk is full only inside this block, so the comparison after it reads the file under
    // normal conditions.
    const test::FullDisk full(100);
    DataManager::Save();
  }
  EXPECT_TRUE(test::Contents(File()) == saved);
}

TEST_F(DataManagerTest, NeverSavesBeforeItHasLoaded) {
  // Drops the manager that the constructor spawned. The first Save then finds no manager at all,
  // and the second finds one that has not loaded, each with its own message.
  Restart();
  DataManager::Save();
  test::Spawn(R"({"DataManager": {"loadOnStart": false}})");
  Frames(1);
  DataManager::Save();
  EXPECT_EQ(log->Count("DataManager NULL"), 1);
  EXPECT_EQ(log->Count("DataManager IsLoaded: False"), 1);
}

TEST_F(DataManagerTest, CountsPlaysAndWinsOnceEvenWithASecondManager) {
  // With two managers listening, counting in both would give 4 plays and 2 wins instead of 2 and
  // 1.
  test::Spawn(kManager);
  test::Spawn(R"({"GameStateManager": {}})");
  std::vector<std::string> levelUps;
  Reports::Get().levelUp.Subscribe(nullptr, [&](const LevelUpReport& report) {
    levelUps.push_back(fmt::format("{} {}", report.level, report.levelName));
  });
  using enum GameState;
  for (GameState state : {Ready, Play, GameOver, Ready, Main, Complete})
    framework::GameStateManager::SetCurrentState(state);
  EXPECT_EQ(User().TotalPlay(), 2);
  EXPECT_EQ(User().totalWin, 1);
  EXPECT_THAT(levelUps, testing::ElementsAre("1 van", "2 van"));
}

TEST_F(DataManagerTest, TheRewardGrowsWithAdsWatchedUpToFiveTimes) {
  User().SetAdRewarded(10);
  EXPECT_EQ(DataManager::SoftCurrencyByReward(), 750);
  // The 10 rewarded ads are still set, so a plain sum of both counts would overflow. The reward
  // stops at 2500, five times 500, where 10 ads gave one and a half times 500.
  User().SetAdInterstitial(INT64_MAX);
  EXPECT_EQ(DataManager::SoftCurrencyByReward(), 2500);
}

TEST_F(DataManagerTest, UnlockAllIsSavedAndResetDataDeletesEverything) {
  DataManager::Instance()->UnlockAll();
  // There is no Quit before this launch, so the 100000 coins can only be there if UnlockAll saved
  // them itself.
  Launch();
  EXPECT_EQ(User().TotalSoftCurrency(), 100000);
  EXPECT_TRUE(DataManager::WheelDatas()->List().back().isOwner);

  // A key that has nothing to do with DataManager, to show that ResetData clears the preferences
  // as a whole.
  engine::Preferences::SetInt("anything", 1);
  DataManager::Instance()->ResetData();
  EXPECT_FALSE(engine::FileExists(File()) || engine::Preferences::HasKey("anything"));
}

}  // namespace
}  // namespace data
