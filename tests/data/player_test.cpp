/*
 * Checks how player values are kept in the preferences: as plain entries, or with key and text
 * both scrambled by Encrypt. Stored and Store go past the PlayerPref classes to the scrambled
 * entries, so a test can compare the exact text or plant a bad one. A value lives in memory until
 * it is saved, and a newly made PlayerData or PlayerPref object reads the store again; the tests
 * use such fresh objects to see what was really written.
 */
#include <gmock/gmock.h>

#include <climits>

#include "data/player/player_data.h"
#include "data/prefs/scrambling.h"
#include "engine/core/slot.h"
#include "engine/storage/preferences.h"
#include "support/captured_log.h"
#include "support/partial_run.h"

namespace data {
namespace {

using engine::Preferences;

class Player : public testing::Test {
 protected:
  // The key has to be scrambled as well, or the entry is not found. value() throws when the text
  // does not decode, which fails the test.
  static std::string Stored(std::string_view key) { return Decrypt(Preferences::GetString(Encrypt(key))).value(); }
  static void Store(std::string_view key, std::string_view text) {
    Preferences::SetString(Encrypt(key), Encrypt(text));
  }

  test::PartialRun run{{"preferences"}};
  test::CapturedLog log;
};

TEST_F(Player, ScramblingIsReversible) {
  EXPECT_EQ(Encrypt("abc"), "akpXWQ==");
  EXPECT_EQ(Encrypt(""), "");
  for (const char* text : {"", "a", "ab", "Первый уровень Record"}) EXPECT_EQ(Decrypt(Encrypt(text)), text);
  // The first four break the base 64 form: short padding, a foreign character, padding alone and
  // padding in the middle. The last is well formed and still refused, so the form is not all that
  // Decrypt checks.
  for (const char* broken : {"akpXWQ=", "akp*WQ==", "====", "a=pXWQ==", "YWJj"})
    EXPECT_FALSE(Decrypt(broken)) << broken;
}

TEST_F(Player, ScrambledFloatsKeepSevenDigits) {
  const std::pair<float, const char*> cases[] = {
      {0.1f, "0.1"},   {-3, "-3"},          {1.23456789f, "1.234568"}, {9'999'999, "9999999"},
      {1e7f, "1E+07"}, {0.0001f, "0.0001"}, {0.000015f, "1.5E-05"},
  };
  for (const auto& [value, text] : cases) {
    PlayerPrefFloat("key", true, 0).SetAndSave(value);
    EXPECT_EQ(Stored("key"), text);
    // Compared with the text and not with value, since seven digits can lose some of the float:
    // 1.23456789f comes back as 1.234568f.
    EXPECT_EQ(PlayerPrefFloat("key", true, 0).Value(), std::stof(text));
  }
}

TEST_F(Player, StoredFormsAreReadLeniently) {
  Store("bool", " fALSE ");
  Store("int", " +12 ");
  Store("float", "1,234.5");
  // A plain entry beside the scrambled one of the same name; the two do not mix. The plain 2 reads
  // as false, although the default is true.
  Preferences::SetInt("bool", 2);
  EXPECT_FALSE(PlayerPrefBool("bool", true, true).Value());
  EXPECT_FALSE(PlayerPrefBool("bool", false, true).Value());
  EXPECT_EQ(PlayerPrefInt("int", true, 0).Value(), 12);
  EXPECT_EQ(PlayerPrefInt("int", false, 7).Value(), 7);
  EXPECT_EQ(PlayerPrefFloat("float", true, 0).Value(), 1234.5f);
  EXPECT_THAT(log.Messages(), testing::IsEmpty());
}

TEST_F(Player, WhatDoesNotDecodeTakesItsDefaultWithAWarning) {
  // Four ways to be unreadable: no base 64, a number beyond int, a NaN and a digit where a bool is
  // expected. Each costs one warning and leaves the default.
  Preferences::SetString(Encrypt("Coins"), "not base 64");
  Store("GoalIndex", "99999999999");
  Store("GoalValue", "NaN");
  Store("Sound", "0");

  const PlayerData player;
  EXPECT_EQ(player.Coins.Value(), 100);
  EXPECT_EQ(player.GoalIndex.Value(), 0);
  EXPECT_EQ(player.GoalValue.Value(), 0);
  EXPECT_TRUE(player.Sound.Value());
  EXPECT_EQ(log.Count("is unreadable"), 4);
}

TEST_F(Player, ValuesRunAheadOfTheStoreUntilSavedOrReverted) {
  PlayerData player;
  player.Coins.Add(5);
  EXPECT_EQ(PlayerData().Coins.Value(), 100);
  player.Coins.Revert();
  EXPECT_EQ(player.Coins.Value(), 100);

  player.Coins.Add(INT_MAX);
  player.Sound.Set(false);
  player.SlowMo.Set(false);
  player.SaveAll();
  EXPECT_EQ(Stored("Coins"), "2147483647");
  EXPECT_EQ(Stored("SlowMo"), "False");
  // SaveAll does not write Sound, so a fresh read still gives true, while Coins and SlowMo above
  // were stored.
  EXPECT_TRUE(PlayerData().Sound.Value());
}

TEST_F(Player, FamiliesUseTheirKeys) {
  PlayerData player;
  player.SetAndSaveItemBuyStatus("Bike", true);
  player.SetAndSaveLevelRecord("Saws", 900);
  player.AddStatistics(StatisticsName::MaxAirTime, 4);
  player.AddStatistics(StatisticsName::MaxAirTime, 3);
  EXPECT_EQ(Stored("Bike HasBought"), "True");
  EXPECT_EQ(Stored("Saws Record"), "900");
  EXPECT_EQ(Preferences::GetInt("Statistics: MaxAirTime"), 7);

  player.RemoveLevelRecord("Saws");
  // 7 - 8 would be -1; a statistic stops at 0.
  player.AddStatistics(StatisticsName::MaxAirTime, -8);
  EXPECT_EQ(player.GetLevelRecord("Saws"), 0);
  EXPECT_EQ(player.GetStatistics(StatisticsName::MaxAirTime), 0);
}

}  // namespace
}  // namespace data
