/*
 * Checks the English and Russian text tables, the choice of plural forms, the fallback for missing
 * texts and the language change event. A partial run starts just the named services, so no scene
 * is needed, and a captured log shows which lookups complained.
 */
#include <gtest/gtest.h>

#include "engine/core/slot.h"
#include "framework/localisation/sl.h"
#include "framework/localisation/text_table.h"
#include "framework/services.h"
#include "support/captured_log.h"
#include "support/partial_run.h"

namespace framework {
namespace {

class LocalisationTest : public testing::Test {
 protected:
  test::PartialRun _run{{"application", "resources", "localisation"}, test::TestOptions(), framework::Services()};
  // Declared after the run, so it is built once the services are up and destroyed before they go.
  test::CapturedLog _log;
};

TEST_F(LocalisationTest, EveryKeyIsTranslatedAndKeepsItsPlaceholder) {
  EXPECT_EQ(Sl::BaseLanguage().GetKeys().size(), 196u);
  std::vector<std::string> keys = LoadExtraTexts().english.GetKeys();
  for (const std::string& key : keys) EXPECT_FALSE(Sl::BaseLanguage().HasKey(key)) << key << " would never be read";
  keys.insert(keys.end(), Sl::BaseLanguage().GetKeys().begin(), Sl::BaseLanguage().GetKeys().end());

  for (const std::string& key : keys) {
    const std::string english = Sl::GetValue("en", key);
    const std::string russian = Sl::GetValue("ru", key);
    EXPECT_TRUE(english != russian || key == "OK") << key;
    // A placeholder in one language alone would lose the inserted value or show a bare {0}, so
    // both texts must have it or neither.
    EXPECT_EQ(english.find("{0}") == std::string::npos, russian.find("{0}") == std::string::npos) << key;
  }
  EXPECT_TRUE(_log.Messages().empty());
}

TEST_F(LocalisationTest, PluralFormsFollowTheLastDigits) {
  // The last two digits decide before the last one: 101 ends in 1 and takes "очко", but 111 ends
  // in 11 and takes "очков". The sign does not count, so -12 goes with 12.
  const struct {
    const char* language;
    std::vector<int> numbers;
    const char* form;
  } cases[] = {
      {"en", {0, 2, 11}, "points"},
      {"en", {1, 21}, "point"},
      {"ru", {1, 101, -1}, "очко"},
      {"ru", {2, 4, 22, -3}, "очка"},
      {"ru", {5, 11, 12, 14, 20, 25, 100, 111, -12}, "очков"},
  };
  for (const auto& [language, numbers, form] : cases) {
    for (int number : numbers) EXPECT_EQ(Sl::GetValue(language, "NPoints", number), form) << number;
  }
  // Without a number the forms come back unsplit; a text with a single form ignores the number.
  EXPECT_EQ(Sl::GetValue("NPoints"), "points,point");
  EXPECT_EQ(Sl::GetValue("Play", 1), "Play");
}

TEST_F(LocalisationTest, WhatIsMissingStandsForItself) {
  // The missing key comes back whole, although its comma would otherwise separate two plural
  // forms.
  EXPECT_EQ(Sl::GetValue("a,b", 1), "a,b");
  EXPECT_EQ(_log.Count("Language en doesn't contain key a,b"), 1);
  EXPECT_EQ(Sl::GetValue("de", "ToMenu"), "ToMenu");
  EXPECT_EQ(_log.Count("de is not exist"), 1);
}

TEST_F(LocalisationTest, OnlyARealChangeOfLanguageIsReported) {
  std::vector<std::string> changes;
  Sl::LanguageChanged().Subscribe(nullptr, [&](const SlLanguage& language) { changes.push_back(language.Id()); });
  // The run starts in "en", so the first call changes nothing; "de" does not exist and the second
  // "ru" is a repeat. That leaves one report out of four calls.
  for (const char* id : {"en", "de", "ru", "ru"}) Sl::ChangeLanguage(id);
  EXPECT_EQ(Sl::Format("BuyDialog", Sl::GetValue("Jeep")), "Хочешь купить Джип?");
  Sl::ChangeLanguage();
  EXPECT_EQ(changes, (std::vector<std::string>{"ru", "en"}));
}

}  // namespace
}  // namespace framework
