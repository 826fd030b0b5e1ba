/*
 * Checks how GameConfig turns stored JSON into prices and rewards, and how UserData reports its
 * changes. The config tests need no services: ConfigOf reads a JSON text into a fresh config and
 * the getters are compared. The user tests share a fixture that starts the services before it
 * listens to the user properties. Reports and events land in one list, so their order is checked
 * along with their text.
 */
#include <gmock/gmock.h>

#include <climits>

#include "app/services.h"
#include "data/core/reports.h"
#include "data/save/game_data.h"
#include "support/scene_test.h"

namespace data {
namespace {

using testing::ElementsAre;

// Starts from a fresh GameConfig, so "{}" yields the defaults.
GameConfig ConfigOf(std::string_view json) {
  GameConfig config;
  engine::ReadField(engine::Value::Parse(json), config, nullptr);
  return config;
}

TEST(GameConfigTest, PricesLevelsOnACappedLine) {
  // By default a level costs 500: level 7 gives 3500, while 21 would give 10500 and stops at
  // 10000. In each row the ads equal the price over 500, but at most 15, as with 9500 / 500 = 19.
  // Zero or negative settings act like the defaults, and the huge ones must end at the cap instead
  // of wrapping round.
  const struct {
    const char* config;
    int level, price, ads;
  } kCases[] = {
      {"{}", -1, 0, 0},
      {"{}", 7, 3500, 7},
      {"{}", 19, 9500, 15},
      {"{}", 21, 10000, 15},
      {R"({"levelPriceBase": 1000})", 3, 3000, 6},
      {R"({"levelPriceBase": 0, "levelPriceScale": -2, "levelPriceMax": 0})", 2, 1000, 2},
      {R"({"levelPriceBase": 2147483647, "levelPriceScale": 2147483647})", 16, 10000, 15},
  };
  for (const auto& each : kCases) {
    EXPECT_EQ(ConfigOf(each.config).GetPriceLevel(each.level), each.price) << each.config << each.level;
    EXPECT_EQ(ConfigOf(each.config).GetAdsLevel(each.level), each.ads) << each.config << each.level;
  }
}

TEST(GameConfigTest, RepairsStoredValuesAndDropsSenselessRewards) {
  GameConfig config = ConfigOf(R"({"rewardByAd": 0, "rewardLevel": -5, "reviceCountMax": -1, "reviceCountDown": -1})");
  EXPECT_EQ(config.RewardByAd(), 100);
  EXPECT_EQ(config.RewardLevel(), 10);
  EXPECT_EQ(config.ReviceCountMax(), 0);
  EXPECT_EQ(config.ReviceCountDown(), 5);
  config.SetRewardByAd(700);
  // A senseless 0 is ignored, so the 700 set just before it stays.
  config.SetRewardByAd(0);
  EXPECT_EQ(config.RewardByAd(), 700);
}

class UserDataTest : public test::SceneTest {
 protected:
  UserDataTest() {
    engine::StartServices(app::Services(), test::TestOptions(), {"reports", "user totals"});
    Reports::Get().userProperty.Subscribe(nullptr,
                                          [this](auto title, auto value) { heard.push_back(title + "=" + value); });
  }

  UserData user;
  std::vector<std::string> heard;
};

TEST_F(UserDataTest, ReportsRealChangesOnly) {
  UserData::OnVIPChanged().Subscribe(nullptr, [&](bool) { heard.push_back("event"); });
  // Only the first 3 is reported: the second changes nothing, and neither 0 nor -1 gets a report.
  for (int count : {3, 3, 0, -1}) user.SetTotalTimePlay(count);
  for (bool isVip : {false, true, true}) user.SetIsVIP(isVip);
  const std::string group = user.AbTesting();
  user.SetAbTesting("Z");
  EXPECT_EQ(user.AbTesting(), group);
  EXPECT_THAT(heard, ElementsAre("total_timeplay=3", "is_vip=True", "event", "ab_testing=" + group));
}

TEST_F(UserDataTest, SumsWhatIsEarnedAndSpentWithoutOverflow) {
  UserData::OnSoftCurrencyChanged().Subscribe(nullptr,
                                              [&](int by, int to) { heard.push_back(fmt::format("{} {}", by, to)); });
  for (int total : {100, 40, 40}) user.SetTotalSoftCurrency(total);
  EXPECT_THAT(heard, ElementsAre("soft_currency_earn=100", "soft_currency=100", "100 100", "soft_currency_spend=60",
                                 "soft_currency=40", "60 40"));
  user.SetTotalHardCurrency(INT_MIN);
  // From INT_MIN to INT_MAX is a step of 4294967295, more than an int holds, so the reported
  // amount has to stop at 2147483647.
  user.SetTotalHardCurrency(INT_MAX);
  EXPECT_THAT(heard, testing::Contains("hard_currency_earn=2147483647"));
}

TEST_F(UserDataTest, AFailingReportDoesNotStopTheWrite) {
  expectedExceptions = 1;
  Reports::Get().userProperty.Subscribe(nullptr, [] { throw std::runtime_error("down"); });
  user.SetSession(2);
  EXPECT_EQ(user.Session(), 2);
}

TEST_F(UserDataTest, RatesAndLevelsThePlayer) {
  user.totalWin = 3;
  user.SetTotalPlay(9);
  // A plain 3 / 9 would give 0.33; the expected 0.4 equals (3 + 1) / (9 + 1).
  EXPECT_FLOAT_EQ(user.WinRate(), 0.4f);

  user.SetLoseStreak(4);
  user.SetWinStreak(2);
  user.SetLevelPoint();
  EXPECT_FLOAT_EQ(user.LevelPoint(), 0.7f);
  user.SetLoseStreak(1);
  user.SetLevelPoint();
  EXPECT_EQ(user.LevelPoint(), 0);

  user.levelData.SetProcess(1500);
  user.levelData.LevelUp();
  user.levelData.LevelUp();
  EXPECT_EQ(user.levelData.Level(), 2);
  EXPECT_EQ(user.levelData.Process(), 500);
}

}  // namespace
}  // namespace data
