/*
 * Runs full-screen ads in a launched game and checks that they pause it, answer their caller and
 * give the game back. A typical test starts the networks, requests a format, waits for its text on
 * the screen, then watches or closes it and compares the collected answers with an exact list.
 * `Network` changes how the networks behave from then on, so its place decides what it hits:
 * before `Start` the first loads, after it only what follows. Tests that loop over cases call
 * `Begin` for each round, so that counts and answers start anew.
 */
#include "ads/ads_test.h"
#include "ads/networks/admob/admob_helper.h"
#include "ads/networks/iron_helper.h"
#include "ads/networks/max/max_helper.h"
#include "ads/sdk/max_sdk.h"
#include "data/coins/soft_currency_manager.h"
#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/input/input_state.h"

namespace ads {
namespace {

using engine::Time;
using enum AdMediation;
using enum AdType;
using FullScreenAds = test::AdsTest;

TEST_F(FullScreenAds, PauseTheGameAnswerAndResumeItOnBothNetworks) {
  for (const AdMediation network : {MAX, ADMOB}) {
    for (const AdType kind : {Inter, Reward}) {
      const std::string name = engine::EnumName(kind);
      SCOPED_TRACE(engine::EnumName(network) + name);
      Begin();
      Start({network});
      Request(kind);
      game->UntilText("Time to show ADs");
      game->UntilText("TEST AD");
      EXPECT_EQ(Time::Scale(), 0);
      EXPECT_TRUE(engine::Audio().Listener().paused);

      Watch();
      EXPECT_EQ(answers, (Texts{"Show " + name, "ShowSuccess " + name}));
      EXPECT_EQ(Time::Scale(), 1);
      EXPECT_FALSE(engine::Audio().Listener().paused);
      EXPECT_TRUE(Shows("Thanks for watching video...!"));
      EXPECT_EQ(kind == Inter ? User().AdInterstitial() : User().AdRewarded(), 1);
      // Nothing has requested another ad by now, so the next one has to be loaded by the game
      // itself once the last is over.
      EXPECT_TRUE(kind == Inter ? AdsManager::InterIsReady() : AdsManager::RewardIsReady());
    }
  }
}

TEST_F(FullScreenAds, AVideoPaysItsCoinsOnlyIfItIsWatchedToTheEnd) {
  Start();
  // Payment is measured against the coins held at the start, so the test does not depend on how
  // many those are.
  const int before = data::SoftCurrencyManager::Coins();
  data::SoftCurrencyManager::GetByAds(70, nullptr);
  game->Tap("Close ad");
  UntilAdsSettle("the video to go");
  EXPECT_EQ(data::SoftCurrencyManager::Coins(), before);

  data::SoftCurrencyManager::GetByAds(70, nullptr);
  Watch();
  EXPECT_EQ(data::SoftCurrencyManager::Coins(), before + 70);
}

TEST_F(FullScreenAds, AVideoLeftEarlyHearsNothingOfLaterFailures) {
  Start();
  Request(Reward);
  // The ad being shown is loaded already, so this strikes only the load that follows it. That
  // failure must not reach the listener of the ad that was closed, whose answers stay at "Show
  // Reward".
  Network(R"("fill": false)");
  game->Tap("Close ad");
  UntilAdsSettle("the failed reload");
  EXPECT_GT(log->Count("RewardOnLoadFailed"), 0);
  EXPECT_EQ(answers, Texts{"Show Reward"});
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FullScreenAds, AFailedMaxLoadLogsEachNetworksErrorButNeverItsCredentials) {
  Network(R"("fill": false)");
  Start({MAX});
  EXPECT_GT(log->Count("InterOnLoadFailed Error: No fill"), 0);
  EXPECT_GT(log->Count("...error: No fill"), 0);
  // These zeros mean something only because the two counts above prove that the error was logged.
  EXPECT_EQ(log->Count("credentials"), 0);
  EXPECT_EQ(log->Count("placement_id"), 0);
}

TEST_F(FullScreenAds, ASecondTapDoesNotTakeTheFirstOnesReward) {
  Start();
  Request(Reward);
  // After three frames the first request is under way but its ad is not yet on the screen. The
  // second request brings no callback, so if it replaced the first, the final "ShowSuccess Reward"
  // would be lost.
  game->Frames(3);
  AdsManager::ShowVideoReward(nullptr, "Shop", "free");
  game->UntilText("TEST AD");
  EXPECT_EQ(Time::Scale(), 0);
  Watch();
  EXPECT_EQ(answers, (Texts{"Show Reward", "ShowSuccess Reward"}));
}

TEST_F(FullScreenAds, FailedLoadsLeaveTheGamesSpeedAloneAndAreRetriedThreeTimes) {
  for (const float scale : {0.f, 0.01f, 0.2f}) {
    Begin();
    Network(R"("emptyUnits": ["max/inter"])");
    // At a scale of 0 game time stands still, so retries timed by it would never come.
    Time::SetScale(scale);
    Start({MAX});
    // The retries come 5, 10 and 15 s after the failure before.
    for (const auto& [seconds, failures] : {std::pair{3, 1}, {2, 2}, {8, 2}, {2, 3}, {13, 3}, {2, 4}, {60, 4}}) {
      // The waits add up to 3, 5, 13, 15, 28, 30 and 90 s. Retries are due about 5, 15 and 30 s
      // after the first failure, so each is looked for shortly before and once it is due, and the
      // last minute shows that no fifth failure comes.
      game->Wait(seconds);
      EXPECT_EQ(CountSent("ad_inter_loadnotavaiable"), failures);
    }
    EXPECT_EQ(Time::Scale(), scale);
  }
}

TEST_F(FullScreenAds, AdmobSaysThatItWillRetryOnlyWhileItWill) {
  Network(R"("emptyUnits": ["admob/"])");
  Start({ADMOB});
  game->Wait(60);
  // The first failure and three retries, of which only the last has none to follow.
  EXPECT_EQ(log->Count("InterOnLoadFailed Error"), 4);
  // This text and the next both contain the shorter one counted above, so their 3 and 1 make up
  // its 4.
  EXPECT_EQ(log->Count("InterOnLoadFailed Error: No fill re-trying"), 3);
  EXPECT_EQ(log->Count("InterOnLoadFailed Error: No fill no more retries 3/3"), 1);
}

TEST_F(FullScreenAds, AnotherFormatsFailureDoesNotResumeTheGameUnderAnAd) {
  Start();
  Request(Reward);
  game->UntilText("TEST AD");
  // The event is raised by hand so that the interstitial's failure falls while the rewarded ad is
  // on the screen. The pause belongs to that ad, and must last.
  Max().Events(Inter).loadFailed.Raise({"No fill"});
  game->Frames(3);
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(FullScreenAds, AnAdThatCannotBeShownIsAnsweredOnceAndResumes) {
  for (const AdMediation network : {MAX, ADMOB}) {
    Begin();
    Start({network});
    // Set after `Start`, so the ad loads as usual and fails only when it is to be shown.
    Network(R"("showFails": true)");
    Request(Reward);
    UntilAdsSettle("the failed show");
    EXPECT_EQ(answers, (Texts{"Show Reward", "ShowFailed Reward"}));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(AdsManager::RewardIsReady());
  }
}

TEST_F(FullScreenAds, AnAdThatExpiresDuringTheShowStepLeavesTheGameRunning) {
  struct Expiring final : FullScreenFormat {
    Expiring() : FullScreenFormat(Reward, ADMOB) {}
    void Init() override {}
    void Load() override { ++loads; }
    // Ready until the status turns to Show and never after, like an ad that expires between the
    // request and its display. `Display` must then not be reached, and one new load is expected.
    bool IsReady() const override { return Status() != AdEvent::Show; }
    void Display() override { ADD_FAILURE(); }
    int loads = 0;
  } format;
  format.Show({Listener()});
  game->Until("the answer", [this] { return answers.size() == 2; });
  EXPECT_EQ(answers, (Texts{"Show Reward", "ShowNotAvailable Reward"}));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(format.loads, 1);
}

TEST_F(FullScreenAds, ThePlayersPauseOutlastsAnAdAndASpeedSetBehindItWaits) {
  Start();
  Time::SetScale(0);
  Request(Inter);
  Watch();
  EXPECT_EQ(Time::Scale(), 0);

  Time::SetScale(0.01f);
  Request(Inter);
  game->UntilText("TEST AD");
  // The ad holds the game at 0, so this speed only takes effect once the ad has gone. It then
  // replaces the 0.01 from before the ad, which must not come back.
  Time::SetScale(10);
  engine::Slot<engine::InputState>().SetKey(engine::Key::Escape, true);
  game->Frames(1);
  EXPECT_EQ(Time::Scale(), 0);
  // A key pressed while the ad covers the game must not reach the game behind it.
  EXPECT_FALSE(engine::Input::KeyWentDown(engine::Key::Escape));
  Watch();
  EXPECT_EQ(Time::Scale(), 10);
}

TEST_F(FullScreenAds, ACallbackThatThrowsCannotLeaveTheGamePaused) {
  // The callback throws at both answers that a watched interstitial gives, the show and its
  // success.
  expectedExceptions = 2;
  Start();
  AdsManager::ShowInterstitial([](AdEvent, AdType) { throw std::runtime_error("gone"); }, "", "");
  Watch();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(AdsManager::InterIsReady());
}

TEST_F(FullScreenAds, AdmobWalksItsUnitIdsUnlessTestIdsAreOn) {
  // The entry stands for the ids that begin with it, here both "admob/inter-high" and
  // "admob/inter-all".
  Network(R"("emptyUnits": ["admob/inter"])");
  // `LastUnit` gives the latest request of whichever format, so a rewarded one could hide the
  // interstitial's.
  Settings().AdmobUnits().rewardIds.clear();
  Start({ADMOB});
  EXPECT_EQ(LastUnit("request"), "admob/inter-high");
  game->Wait(5);
  EXPECT_EQ(LastUnit("request"), "admob/inter-all");
  game->Wait(10);
  // Failures move on through the list and wrap round at its end: high at first, all after 5 s,
  // high again 10 s later.
  EXPECT_EQ(LastUnit("request"), "admob/inter-high");

  AdsManager::TriggerEvent("AdUseTest", true);
  Request(Inter);
  EXPECT_EQ(answers, Texts{"LoadNotAvaiable Inter"});
  EXPECT_EQ(LastUnit("request"), "ca-app-pub-3940256099942544/1033173712");
}

TEST_F(FullScreenAds, ARewardedInterstitialPaysAsAVideoAndSaysWhenItIsLeft) {
  Start();
  FullScreenFormat& format = AdsManager::Instance()->Admob().RewardInter();
  format.Init();
  UntilAdsSettle("its first load");
  format.Show({Listener()});
  game->Tap("Close ad");
  UntilAdsSettle("its next load");
  format.Show({Listener()});
  Watch();
  EXPECT_EQ(answers, (Texts{"Close InterReward", "ShowSuccess Reward"}));
  // Of the two shows only the one watched to its end is counted, and as a rewarded ad, not as an
  // interstitial.
  EXPECT_EQ(std::pair(User().AdRewarded(), User().AdInterstitial()), std::pair(int64_t(1), int64_t(0)));
}

TEST_F(FullScreenAds, AFullScreenRectangleCountsDownOrSaysThatItHasNoAd) {
  Start();
  AdFormat& format = AdsManager::Instance()->Admob().Format(MrecInter);
  Network(R"("fill": false)");
  format.Init();
  UntilAdsSettle("its first load", [&format] { return !format.IsLoading(); });
  format.Show({Listener()});
  game->Until("the answer", [this] { return !answers.empty(); });
  UntilAdsSettle("the reports");
  EXPECT_EQ(answers, Texts{"ShowNotAvailable MrecInter"});
  EXPECT_EQ(std::pair(CountSent("ad_mrecinter_shownotavailable"), CountSent("ad_success")), std::pair(1, 0));
  EXPECT_EQ(game->State().Get("texts").Dump(), "[]");
  EXPECT_EQ(Time::Scale(), 1);

  Network(R"("fill": true)");
  format.Show({Listener()});
  game->UntilText("10 seconds remaining");
  engine::Slot<engine::InputState>().SetKey(engine::Key::Escape, true);
  game->Frames(1);
  EXPECT_FALSE(engine::Input::KeyWentDown(engine::Key::Escape));
  // Half a second before the countdown ends the ad still cannot be closed. The tap below waits for
  // the button to come.
  game->Wait(9.5);
  EXPECT_TRUE(Shows("TEST AD") && Shows("Thanks for watching") && !Shows("Close ad"));
  EXPECT_EQ(Time::Scale(), 0);
  // Earlier answers are still in the list, so the new one is recognised by the list growing beyond
  // this size.
  const size_t heard = answers.size();
  game->Tap("Close ad");
  UntilAdsSettle("the rectangle's answer", [&] { return answers.size() > heard; });
  EXPECT_EQ(answers.back(), "ShowSuccess MrecInter");
  EXPECT_EQ(User().AdInterstitial(), 1);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FullScreenAds, ALateAppOpenAdGivesWayToAnAdThatHasTakenTheScreen) {
  Config().adUseOpenBackup = true;
  Config().timePlayToShowOpenAd = 0;
  Start();
  AdFormat& rectangle = AdsManager::Instance()->Admob().Format(MrecInter);
  rectangle.Init();
  UntilAdsSettle("its first load", [&rectangle] { return !rectangle.IsLoading(); });
  // The rectangle has loaded by now, so only the app-open ad is slow. The rectangle takes the
  // screen meanwhile, and the 5 s below outlast the delay, so a second impression would have shown
  // itself.
  Network(R"("latency": 2)");
  game->Background();
  game->UntilText("Loading... please wait!");
  rectangle.Show({Listener()});
  game->Wait(5);
  EXPECT_EQ(CountSent("impression", "ads"), 1);
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(FullScreenAds, AnAppOpenAdFollowsAReturnFromTheBackground) {
  game->Background();
  game->Wait(1);
  EXPECT_FALSE(Shows("TEST AD")) << "before the networks have started";

  Start();
  game->Background();
  game->UntilText("App-open ad");
  EXPECT_EQ(Time::Scale(), 0);
  Watch();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(User().AdInterstitial(), 1);

  game->Background();
  game->Wait(2);
  EXPECT_FALSE(Shows("TEST AD")) << "so soon after the last";
}

TEST_F(FullScreenAds, WithoutAnAppOpenAdTheOverlayGoesOrAnInterstitialStandsIn) {
  const struct {
    const char* trouble;
    double wait;  ///< Seconds within which the overlay has gone and the outcome is known.
    const char* outcome;
  } cases[] = {
      {R"("emptyUnits": ["admob/"])", 0.5, "ad_appopen_loadnotavaiable"},  // A failed load ends the wait at once.
      {R"("answers": false)", 9, "ad_appopen_loadtimeout"},
  };
  for (const auto& [trouble, wait, outcome] : cases) {
    SCOPED_TRACE(trouble);
    Begin();
    Start();
    // The trouble comes after `Start`, so an interstitial loaded before it is still at hand. It
    // has to be that one which stands in below when the networks no longer answer at all.
    Network(trouble);
    game->Background();
    game->UntilText("Loading... please wait!");
    game->Until(
        "the overlay to go", [&] { return game->State().Get("texts").Dump() == "[]" && CountSent(outcome) > 0; }, wait);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(CountSent(outcome), 1);

    Config().adUseOpenBackup = true;
    game->Background();
    game->UntilText("TEST AD");
    EXPECT_EQ(LastUnit("impression"), "max/inter");
  }
}

}  // namespace
}  // namespace ads
