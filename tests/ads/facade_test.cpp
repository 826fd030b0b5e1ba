/*
 * Drives the ad facade as the game does and checks its gates, its reports and its start. Requests
 * go through Request, their outcomes gather in `answers`, and what reaches analytics, attribution
 * and the networks is read from `sent`. Reports travel through the main thread's queue, so a case
 * has to let frames pass before it reads them. Where a case clears `sent` first, the events of the
 * launch and of the first loads stay out of its lists.
 */
#include "ads/ads_test.h"
#include "ads/facade/ad_gates.h"
#include "ads/facade/ad_reporter.h"
#include "ads/facade/permissions.h"
#include "ads/networks/ad_revenue.h"
#include "ads/networks/admob/admob_helper.h"
#include "ads/sdk/max_sdk.h"
#include "ads/settings/package_info.h"
#include "engine/storage/preferences.h"
#include "framework/debug/debug_mode.h"
#include "services/attribution/att_helper.h"

namespace ads {
namespace {

using enum AdMediation;
using enum AdType;
using Facade = test::AdsTest;

// With nine ads seen, the interstitial gate is still shut at 44 seconds and opens at 45, three
// times the base of 15, while the app open gate is content with 15 whatever the count. The last
// three rows allow 999 seconds, so that the last ad's type and event alone decide. A closed video
// shuts both gates, and a rectangle shown in place of one kind shuts the gate of that kind.
TEST_F(Facade, ThePlayTimeGatesGoByTheLastAdAndTheAdsSeen) {
  Config().timePlayToShowAd = Config().timePlayToShowAdReduce = Config().timePlayToShowOpenAd = 15;
  const struct {
    int adsSeen;
    double seconds;
    AdType lastType;
    AdEvent lastEvent;
    bool inter;
    bool appOpen;
  } cases[] = {
      {0, 14.9, Inter, AdEvent::LoadAvaiable, false, false}, {0, 15, Inter, AdEvent::LoadAvaiable, true, true},
      {1, 29, Inter, AdEvent::LoadAvaiable, false, true},    {9, 44, Inter, AdEvent::LoadAvaiable, false, true},
      {9, 45, Inter, AdEvent::LoadAvaiable, true, true},     {9, 999, Reward, AdEvent::Close, false, false},
      {9, 999, MrecOpen, AdEvent::Show, true, false},        {9, 999, MrecInter, AdEvent::Show, false, true},
  };
  AdsState& state = AdsState::Get();
  for (const auto& each : cases) {
    User().SetAdRewarded(each.adsSeen);
    state.DateLastAd(each.seconds);
    state.LastAdType = each.lastType;
    state.LastAdEvent = each.lastEvent;
    EXPECT_EQ(std::pair(AdGates::IsTimeToShowAds(), AdGates::IsTimeToShowAdOpen()), std::pair(each.inter, each.appOpen))
        << "case " << &each - cases;
  }
}

TEST_F(Facade, ForceSkipsOnlyThePlayTimeGate) {
  Start();
  Config().SetAdShowFromLevel(3);
  // Three refusals follow, each by another gate: too few levels completed, a VIP player, and too
  // little play time. The first two are forced and fail all the same.
  User().totalComplete = 2;
  Request(Inter, true);
  User().totalComplete = 3;
  User().SetIsVIP(true);
  Request(Inter, true);
  User().SetIsVIP(false);
  Config().timePlayToShowAd = 1000;
  Request(Inter);
  game->Frames(3);
  EXPECT_EQ(answers, Texts(3, "ShowNotTime Inter"));
  EXPECT_EQ(CountSent("ad_inter_showrequest"), 0);

  // The play time still falls short of 1000 seconds, so force is what lets this one through.
  Request(Inter, true);
  EXPECT_EQ(answers.back(), "Show Inter");
}

TEST_F(Facade, EverySoManyInterstitialsOneIsServedAsAVideo) {
  Settings().ratioInterPerReward = 2;
  Start();
  // With a ratio of 2, two interstitials are followed by one video, and then the count starts
  // over.
  for (const char* expected : {"Inter", "Inter", "Reward", "Inter", "Inter", "Reward"}) {
    Request(Inter);
    Watch();
    EXPECT_EQ(answers.back(), std::string("ShowSuccess ") + expected);
  }
  // A ratio of 0 turns the exchange off, however many interstitials were shown.
  AdsState::Get().TotalInterSuccess = 100;
  Settings().ratioInterPerReward = 0;
  EXPECT_FALSE(AdGates::IsRewardDue());
}

TEST_F(Facade, ACompletedAdIsReportedEverywhereAndSavedAtOnce) {
  Await(services::ATTHelper::DOCheckATT());
  Start();
  sent->Clear();
  Request(Inter);
  Watch();
  // The list ends with the load of the next interstitial, which Watch waits for.
  EXPECT_THAT(sent->Names(),
              testing::UnorderedElementsAre("ad_inter_showrequest", "ad_inter_show", "ad_impression",
                                            "paid_ad_impression", "ad_success", "ad_inter_showsuccess",
                                            "ad_inter_close", "ad_inter_loadrequest", "ad_inter_loadavaiable"));
  EXPECT_THAT(sent->Names("attribution"),
              testing::UnorderedElementsAre("af_inters_ad_eligible", "af_inters_displayed", "ad_inter", "ad_revenue"));
  EXPECT_EQ(sent->Parameters("ad_inter"), R"({"placement":"endscreen","item":"result","internet":"wifi"})");

  // Loading again replaces what is in memory, so a count of 1 can come only from storage.
  Await(data::DataManager::DOLoad());
  EXPECT_EQ(User().AdInterstitial(), 1);
}

TEST_F(Facade, BannerReportsReachAnalyticsButNeitherTheGatesNorThePlayer) {
  AdReporter::SetStatus({Banner, MAX}, AdEvent::ShowSuccess);
  AdReporter::SetStatus({Mrec, ADMOB}, AdEvent::Close);
  AdReporter::SetStatus({Inter, MAX}, AdEvent::None);
  // The reports above are still waiting in the queue, so the clear does not remove them.
  sent->Clear();
  // The condition holds at once; what is needed are the frames that UntilHeard adds after it.
  UntilHeard("the reports", [] { return true; });
  // The None event of the interstitial leaves no trace in analytics.
  EXPECT_EQ(sent->Names(), (Texts{"ad_banner_showsuccess", "ad_mrec_close"}));
  EXPECT_EQ(AdsState::Get().LastMediation, NONE);
  EXPECT_EQ(User().AdTotal(), 0);
}

TEST_F(Facade, PlausibleRevenueGoesToAttributionAndThatOfMaxToAnalyticsToo) {
  Await(services::ATTHelper::DOCheckATT());
  AwaitAnswerOf("attribution");
  sent->Clear();
  // Each of the three is implausible in one way: no network name, no revenue, or revenue above a
  // thousand.
  for (const MaxAdInfo& info : {MaxAdInfo{"", "u", "f", 1}, {"n", "u", "f", 0}, {"n", "u", "f", 1000.5}}) {
    AdRevenue::LogImpressionData(info);
  }
  EXPECT_EQ(CountSent("ad_revenue", "attribution"), 0);

  // AdMob counts in millionths, so 1500 becomes 0.0015. Analytics gets nothing from it.
  AdRevenue::LogImpressionData(AdValue{1500, "EUR"}, "unit");
  EXPECT_EQ(sent->Names(), Texts{});
  EXPECT_THAT(
      sent->Parameters("ad_revenue"),
      testing::StartsWith(R"({"network":"googleadmob","mediation":"GoogleAdMob","revenue":0.0015,"currency":"EUR")"));

  // Analytics receives the names in lower case and with underscores, so "Unit-1" arrives as
  // "unit_1".
  AdRevenue::LogImpressionData(MaxAdInfo{"AppLovin", "Unit-1", "INTER", 0.002});
  EXPECT_EQ(sent->Parameters("paid_ad_impression"),
            R"({"ad_platform":"max","ad_source":"applovin","ad_unit_name":"unit_1","ad_format":"inter","value":0.002,)"
            R"("currency":"EUR","country":"","lifetime_revenue":0.0})");
}

TEST_F(Facade, TheNetworksStartOnceHoweverManyAskAndHearOnlyOfConsentGiven) {
  Settings().adsNetWork = {MAX};
  // Both requests come before the networks have started, and DOInit is called on top of them. A
  // single "initialize" may result.
  Request(Inter);
  Request(Reward);
  Await(AdsManager::DOInit(true));
  EXPECT_TRUE(AdsManager::IsInit());
  EXPECT_EQ(CountSent("initialize", "ads"), 1);
  EXPECT_EQ(sent->Parameters("initialize"), R"({"network":"MAX"})");

  Begin();
  // The consent has to be stored after Begin, which makes a new installation, and before Start,
  // which passes it on. Without a stored answer, as above, the consent keys are left out
  // altogether.
  engine::Preferences::SetInt("consentIsOn", 1);
  Start({MAX});
  EXPECT_EQ(sent->Parameters("initialize"), R"({"network":"MAX","doNotSell":false,"hasUserConsent":true})");
}

TEST_F(Facade, AnSdkThatAnswersAfterItsTimeOutStillLoadsItsAds) {
  Network(R"("latency": 6)");
  StartNetworks({ADMOB});
  // The facade stops waiting before the 6 seconds are over and counts as started, although AdMob
  // has not answered yet.
  EXPECT_TRUE(AdsManager::IsInit());
  EXPECT_FALSE(AdsManager::Instance()->Admob().IsInit());
  UntilAdsSettle("the late answer's loads", [] { return AdsManager::Instance()->Admob().Reward().IsInit(); });
  EXPECT_TRUE(AdsManager::InterIsReady() && AdsManager::RewardIsReady());
}

TEST_F(Facade, AMissingFacadeIsMadeForAnInterstitialButNotForAVideo) {
  AdsManager::Instance()->GetNode().Destroy();
  game->Frames(1);
  Request(Reward);
  EXPECT_FALSE(AdsManager::Instance());
  Request(Inter);
  EXPECT_TRUE(AdsManager::Instance());
  // The facade made for the interstitial has nothing loaded yet, so both requests get the same
  // kind of answer.
  EXPECT_EQ(answers, (Texts{"ShowNotAvailable Reward", "ShowNotAvailable Inter"}));
}

TEST_F(Facade, VerboseLoggingFollowsTheDebugModeForAsLongAsTheFacadeLives) {
  framework::DebugMode::SetIsOn(true);
  EXPECT_TRUE(AdsManager::IsDebug());
  framework::DebugMode::SetIsOn(false);
  EXPECT_FALSE(AdsManager::IsDebug());

  framework::DebugMode::SetIsOn(true);
  AdsManager::Instance()->GetNode().Destroy();
  game->Frames(1);
  EXPECT_FALSE(AdsManager::IsDebug());
  AdsManager::CheckInstance();
  // The new facade takes up the debug mode a frame after it is made, not within CheckInstance.
  EXPECT_FALSE(AdsManager::IsDebug());
  game->Frames(1);
  EXPECT_TRUE(AdsManager::IsDebug());
}

TEST_F(Facade, ADeniedPermissionIsAskedForAgainUnlessThePlayerForbidsIt) {
  const std::string permission = "android.permission.READ_PHONE_STATE";
  // A refusal that may be asked again stores -1. One that forbids asking stores 0, as a grant
  // does, and IsRequest is true for both. The default of 9 would show that nothing was stored.
  for (const auto& [answer, stored] :
       {std::pair{R"({"fails": true})", -1}, {R"({"askAgain": false})", 0}, {R"({"fails": false})", 0}}) {
    sandbox::OverrideSettings(engine::Value::Members{{"permissions", engine::Value::Parse(answer)}});
    AdsManager::TriggerEvent("RequestReadPhoneState", true);
    AwaitAnswerOf("permissions");
    EXPECT_EQ(engine::Preferences::GetInt(permission, 9), stored) << answer;
    EXPECT_EQ(Permissions::IsRequest(permission), stored == 0);
  }
}

TEST_F(Facade, TheSettingsFlagsStandForTheNetworkList) {
  AdsSettings& settings = Settings();
  // A list of one network has no flags of its own; the order of a longer list does not matter.
  settings.adsNetWork = {MAX};
  EXPECT_EQ(settings.FlagsNetWork(), NONE);
  settings.adsNetWork = {ADMOB, MAX};
  EXPECT_EQ(settings.FlagsNetWork(), MAX | ADMOB);

  settings.SetFlagsNetWork(IRON | ADMOB);
  EXPECT_EQ(settings.adsNetWork, (std::vector{IRON, ADMOB}));
  EXPECT_TRUE(settings.showIRON);
  EXPECT_EQ(log->Count("Use Mediation: IRON + ADMOB"), 1);

  // This pair is not supported, and asking for it leaves no default network either.
  settings.SetFlagsNetWork(IRON | MAX);
  EXPECT_EQ(std::pair(settings.FlagsNetWork(), AdsManager::DefaultMediation()), std::pair(NONE, NONE));
  EXPECT_EQ(log->Count("NOT SUPPORT"), 1);
}

// The address decides: a plain page gives the bare name and version, and one with
// "export=download" adds the extension.
TEST(PackageInfo, OnlyADownloadOfAPackageFileHasAnExtension) {
  EXPECT_EQ((PackageInfo{"sdk", "", "1.2", "https://host/page"}.FileName()), "sdk-1.2");
  EXPECT_EQ((PackageInfo{"sdk", "", "1.2", "https://host/get?export=download"}.FileName()), "sdk-1.2.package");
}

}  // namespace
}  // namespace ads
