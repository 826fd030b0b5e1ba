/*
 * Plays the first scene from launch to the main screen, with its year question, its consent and
 * its ads, under settings written to a file before the launch. `Open` gives a first launch and
 * `ReachMenu` measures how long the way to the menu takes. A restart keeps what the game has
 * stored, so a test can compare a first launch with a later one.
 */
#include <fstream>

#include "ads/ads_test.h"
#include "engine/runtime/application.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"

namespace ads {
namespace {

using engine::Preferences;
using engine::Time;

class Splash : public test::AdsTest {
 protected:
  /// A first launch with that "sandbox/settings.json", and whatever `prepare` does.
  void Open(
      std::string_view settings = "{}", std::function<void()> prepare = [] {}) {
    // Several tests open the game repeatedly in one home, and stored answers from the round before
    // would make this a later launch. A restart does not pass here and so keeps them.
    std::filesystem::remove_all(_home.Path() / "apps");
    std::filesystem::create_directories(_home.Path() / "sandbox");
    std::ofstream(_home.Path() / "sandbox/settings.json") << settings;
    // The preparation runs again at a restart, so the events in `sent` are those of the latest run
    // alone.
    Launch({.home = _home.Path(), .prepare = [=, this] { sent.emplace(), prepare(); }});
  }
  /// The seconds since the launch at which the main screen takes a tap.
  double ReachMenu() {
    game->UntilScene("1_Menu");
    // The scene can be active while an ad still covers it, so the button itself must become
    // reachable.
    game->Reach("Play");
    return Time::RealTime();
  }
  // The home is a member of this class and would be deleted before the base class lets go of the
  // game, so the game is ended first.
  ~Splash() override { game.reset(); }

 private:
  engine::TemporaryFolder _home;
};

TEST_F(Splash, LeftAloneItShowsItsAdsAndAsksAgainNextTime) {
  Open();
  game->UntilText("Medium rectangle");
  game->UntilText("Interstitial");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_LE(ReachMenu(), 18);
  EXPECT_TRUE(Shows("Banner"));
  EXPECT_EQ(Preferences::GetInt("isShowInterstitial"), 1);
  EXPECT_THAT(sent->Names(), testing::IsSupersetOf({"year_confirm_show", "year_confirm_auto_close", "ad_manganger_init",
                                                    "load_scene_game"}));

  game->Wait(Config().timePlayToShowOpenAd);
  game->Background();
  game->UntilText("App-open ad");

  // No year was confirmed, so the question must come back.
  game->Restart();
  game->UntilText("When were you born?");
}

TEST_F(Splash, AConfirmedYearIsStoredAndLaterLaunchesAreBrisk) {
  Open();
  game->Tap("2009");
  game->Tap("2008");
  game->Tap("Confirm");
  ReachMenu();
  EXPECT_EQ(std::pair(Preferences::GetInt("yearSelected"), Preferences::GetInt("consentIsOn")), std::pair(2008, 1));
  EXPECT_EQ(sent->Parameters("year_confirm_click"), R"({"age":2008})");

  game->Restart();
  EXPECT_LE(ReachMenu(), 5);
  EXPECT_EQ(LastUnit("impression"), "max/banner");
  EXPECT_EQ(CountSent("impression", "ads"), 1);
}

TEST_F(Splash, AYearTappedAtOnceStillBringsTheScreensAds) {
  Open();
  game->UntilText("When were you born?");
  const double shown = Time::RealTime();
  game->Tap("2009");
  // Had the tap come later, the rest would prove nothing about a hasty one, so the test stops
  // here.
  ASSERT_LT(Time::RealTime() - shown, 0.25);
  game->UntilText("Medium rectangle");
  game->UntilText("Interstitial");
  EXPECT_EQ(CountSent("year_confirm_show"), 1);
}

TEST_F(Splash, BothEndsOfTheAgeRangeCanBeConfirmed) {
  for (const auto& [button, taps, year] : {std::tuple{"yearNextButton", 8, 2017}, {"yearPrevButton", 44, 1967}}) {
    Open();
    for (int tap = 0; tap < taps; ++tap) game->Tap(button);
    // Both rows fit a start at 2010: 7 taps reach 2017 and 43 reach 1967. The one tap more in each
    // row runs against the end, which gives the single log line and leaves the year as it is.
    EXPECT_EQ(log->Count("Age Select too"), 1);
    game->Tap("Confirm");
    EXPECT_EQ(Preferences::GetInt("yearSelected"), year);
  }
}

TEST_F(Splash, ConsentCanBeWithdrawnAndThePolicyRead) {
  Open();
  std::string opened;
  engine::Application::UrlOpened().Subscribe(nullptr, [&opened](const std::string& url) { opened = url; });
  game->Tap("2009");
  game->Tap("igreeToogle");
  game->Tap("Privacy policy");
  // The default of -1 tells a stored refusal from a value that was never stored.
  EXPECT_EQ(Preferences::GetInt("consentIsOn", -1), 0);
  EXPECT_EQ(opened, Settings().PrivacyPolicyUrl());
}

TEST_F(Splash, TriesTheRemoteUnitFirstAndThenTheBuiltInOnes) {
  Open(R"({"remoteConfig": {"adMrecOpenUnitId": "remote/mrec", "adInterOpenUnitId": "remote/bumper"},
           "ads": {"emptyUnits": ["remote/mrec", "admob/mrec-open-high"]}})");
  game->UntilText("Medium rectangle");
  // The remote id and the first built-in one are both empty, so the third in turn is shown. The
  // remote id for the interstitial does fill, and is used at once below.
  EXPECT_EQ(LastUnit("impression"), "admob/mrec-open-medium");
  game->UntilText("Interstitial");
  EXPECT_EQ(LastUnit("impression"), "remote/bumper");
}

TEST_F(Splash, ReachesTheMenuWhateverTheServicesDo) {
  for (const char* settings :
       {R"({"online": false})", R"({"ads": {"fill": false}})", R"({"ads": {"latency": 4}})",
        R"({"ads": {"latency": 30}})", R"({"ads": {"showFails": true}})", R"({"ads": {"enabled": false}})",
        R"({"ads": {"answers": false}, "analytics": {"answers": false}, "remoteFetch": {"answers": false}})",
        "{oops"}) {
    SCOPED_TRACE(settings);
    Open(settings);
    EXPECT_LE(ReachMenu(), 30);
    // Long enough for the ads that arrive 30 s late. None of them may then cover the menu or leave
    // it at a standstill.
    game->Wait(70);
    EXPECT_GT(Time::Scale(), 0);
    EXPECT_FALSE(Shows("Close ad"));
  }
}

TEST_F(Splash, WithAdsSwitchedOffNoNoticeTellsOfAMissingInterstitial) {
  Open(R"({"ads": {"enabled": false}})");
  ReachMenu();
  AdsManager::UserData().totalComplete = 100;
  AdsManager::ShowInterstitial({}, "test", "", /*forceToShow=*/true);
  game->Wait(1);
  EXPECT_FALSE(Shows("Video not ready"));
}

TEST_F(Splash, SpeaksTheDevicesLanguage) {
  Launch({.language = "ru"});
  game->UntilText("Твой год рождения?");
  game->UntilText("Выбери год рождения!");
}

TEST_F(Splash, EmptyUnitListsAreNoError) {
  Open("{}", [] { Settings().AdmobUnits() = {}; });
  EXPECT_LE(ReachMenu(), 18);
}

TEST_F(Splash, APlayerWithoutAdsSeesNone) {
  Open();
  game->Frames(3);
  // The next run learns of this only through what the game has stored.
  User().SetIsRemovedAds(true);
  game->Restart();
  ReachMenu();
  EXPECT_EQ(CountSent("impression", "ads"), 0);
}

TEST_F(Splash, RunsAgainFromTheIdlingMenu) {
  Open("{}", [] { Preferences::SetInt("isShowBanner", 1); });
  ReachMenu();
  // If the splash kept this speed, whatever it times by game time would take a hundred times as
  // long.
  Time::SetScale(0.01f);
  engine::Scenes::Load(0);
  game->UntilScene("Splash");
  // The game is not launched again here, so the time already spent has to be subtracted.
  const double start = Time::RealTime();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_LE(ReachMenu() - start, 5);
  EXPECT_TRUE(Shows("Banner"));
}

}  // namespace
}  // namespace ads
