/*
 * Follows remote values from the sandbox's fetch into the game's config and its save file, and
 * checks what stays untouched when a value or the whole fetch fails. Each test sets its overrides
 * first, then starts the services, which also clears the events sent so far, and only then
 * fetches.
 */
#include "data/save/data_manager_base.h"
#include "engine/storage/files.h"
#include "framework/debug/debug_mode.h"
#include "services/services_test.h"
#include "support/stored_files.h"

namespace services {
namespace {

using data::DataManager;
using testing::ElementsAre;
using RemoteConfig = test::ServicesTest;

TEST_F(RemoteConfig, FetchedValuesReachTheTunablesAndTheSaveFile) {
  // The decimal comma in "0,5" has to be read as 0.5. A zero is a valid adShowFromLevel, but as
  // rewardByAd it is passed over and the former reward stays.
  Sandbox(R"({"remoteConfig": {"FTUE_Level": "Pinball", "adUseBackup": true, "timePlayToShowAd": "0,5",
                               "adShowFromLevel": 0, "rewardByAd": 0, "rewardLevel": 70}})");
  // A copy, since the config itself changes with the fetch.
  data::GameConfig before = *DataManager::GameConfig();
  StartServices();
  Await(FirebaseRemote::Get());
  EXPECT_EQ(FirebaseManager::DefaultRemoteConfig().size(), 27u);
  EXPECT_EQ(log->Count(R"("_FTUE_Level":"Pinball")"), 1);
  EXPECT_THAT(sent->Names(),
              ElementsAre("dofetchremotedata_checking", "dofetchremotedata_fetching", "dofetchremotedata_success"));

  // The services aren't started again in this run, so the values found below come from the save
  // file and not from another fetch.
  game->Restart();
  game->Frames(2);
  data::GameConfig& config = *DataManager::GameConfig();
  EXPECT_EQ(config.FTUE_Level, "Pinball");
  EXPECT_TRUE(config.adUseBackup);
  EXPECT_EQ(config.timePlayToShowAd, 0.5f);
  EXPECT_EQ(config.AdShowFromLevel(), 0);
  EXPECT_EQ(config.RewardLevel(), 70);
  EXPECT_EQ(config.RewardByAd(), before.RewardByAd());
  EXPECT_EQ(config.RewardLevelScale(), before.RewardLevelScale());
}

TEST_F(RemoteConfig, AValueOfTheWrongTypeCostsOnlyItself) {
  // Numbers beyond a float's range would become infinity, and an endless wait for an ad.
  Sandbox(R"({"remoteConfig": {"bundleVersion": "new", "timePlayToShowAd": "nan", "timeToWaitOpenAd": "1e39",
                               "timePlayToShowOpenAd": 1e308, "adInterOpenUnitId": "unit"}})");
  const data::GameConfig before = *DataManager::GameConfig();
  StartServices();
  Await(FirebaseRemote::Get());

  // One for each unusable value: "new" is no number, "nan" is not finite, and 1e39 and 1e308 both
  // exceed a float's largest value of about 3.4e38. The fifth value is still applied.
  expectedExceptions = 4;
  EXPECT_EQ(DataManager::GameConfig()->bundleVersion, before.bundleVersion);
  EXPECT_EQ(DataManager::GameConfig()->timePlayToShowAd, before.timePlayToShowAd);
  EXPECT_EQ(DataManager::GameConfig()->timeToWaitOpenAd, before.timeToWaitOpenAd);
  EXPECT_EQ(DataManager::GameConfig()->timePlayToShowOpenAd, before.timePlayToShowOpenAd);
  EXPECT_EQ(DataManager::GameConfig()->adInterOpenUnitId, "unit");
  // A key that is not known gives the fallback passed in.
  EXPECT_EQ(FirebaseManager::RemoteGetValueInt("unknown", 7), 7);
}

TEST_F(RemoteConfig, AFetchThatDoesNotSucceedInTimeIsAnsweredOnceAndActivatesNothing) {
  using enum FirebaseStatus;
  // In the last case the fetch times out at 2.5 seconds and fails at 3. That late failure adds a
  // second time-out event, but no second answer to the caller.
  const struct {
    const char* settings;
    FirebaseStatus outcome;
    int timeOutEvents;
  } cases[] = {
      {R"({"online": false})", NoInternet, 0},
      {R"({"analytics": {"fails": true}})", Faulted, 0},
      {R"({"remoteFetch": {"fails": true}})", UnkownError, 0},
      {R"({"remoteFetch": {"answers": false}})", TimeOut, 1},
      {R"({"remoteFetch": {"latency": 3}})", TimeOut, 1},
      {R"({"remoteFetch": {"latency": 3, "fails": true}})", TimeOut, 2},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.settings);
    Begin();
    Sandbox(each.settings);
    // Comes on top of the case's own override, which stays in force.
    Sandbox(R"({"remoteConfig": {"FTUE_Level": "Pinball"}})");
    StartServices();
    std::vector<FirebaseStatus> answers;
    const auto note = [&answers](FirebaseStatus status) { answers.push_back(status); };
    EXPECT_LT(Await(FirebaseManager::DoFetchRemoteData(note, 12, 2.5f)), 2.6);
    // Goes on to about 4.5 seconds, past the latency of 3, so that a late result has its chance to
    // answer twice or to activate its values.
    game->Wait(2);

    EXPECT_THAT(answers, ElementsAre(each.outcome));
    EXPECT_EQ(std::ranges::count(sent->Names(), "dofetchremotedata_timeout"), each.timeOutEvents);
    // The fallback is empty, so any text here would be an activated value.
    EXPECT_EQ(FirebaseManager::RemoteGetValueString("FTUE_Level", ""), "");
  }
}

TEST_F(RemoteConfig, DebugModeIgnoresTheCacheAndAFailureSavesNothing) {
  Sandbox(R"({"remoteFetch": {"fails": true}})");
  framework::DebugMode::SetIsOn(true);
  StartServices();
  const std::filesystem::path file = data::FileData::PathOf(data::DataManagerBase::SAVEFILE());
  // A missing file counts as empty, so a save written for the first time would be noticed too.
  const auto contents = [&] { return engine::FileExists(file) ? test::Contents(file) : engine::Bytes(); };
  // Read after the start-up, so that only what the fetch writes can make a difference.
  const engine::Bytes before = contents();
  Await(FirebaseRemote::Get());
  // Debug mode lets no cached value count as fresh, hence the expiration of 0 hours.
  EXPECT_EQ(sent->Parameters("fetch"), R"({"cacheExpirationHours":0.0})");
  EXPECT_TRUE(contents() == before);
}

}  // namespace
}  // namespace services
