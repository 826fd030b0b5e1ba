/*
 * Checks which ad takes over when the preferred network has none, and which formats are set up for
 * the next time. StartWith puts one network at the head of the list, and the sandbox's settings
 * make chosen units empty or slow. The route shows in two places: the unit of the last impression
 * and the event that names the route. AdMob behind another network does not load by itself, so
 * cases that need its ads set its formats up or provoke that.
 */
#include "ads/ads_test.h"
#include "ads/networks/admob/admob_helper.h"

namespace ads {
namespace {

using enum AdMediation;
using enum AdType;

class Fallback : public test::AdsTest {
 protected:
  static AdFormat& AdmobFormat(AdType type) { return AdsManager::Instance()->Admob().Format(type); }

  /// Lists all three networks, `first` first.
  void StartWith(AdMediation first) {
    // The remaining networks follow in a fixed order, and `first` is filtered out so that it is
    // not listed twice.
    std::vector networks{first};
    std::ranges::copy_if(std::array{IRON, MAX, ADMOB}, std::back_inserter(networks),
                         [first](AdMediation network) { return network != first; });
    Start(networks);
  }
  /// The event that announced the route taken, if any did.
  std::string RouteEvent() const {
    // Returns the first match. The two events that swap a video and an interstitial name no
    // network, so they are compared in full.
    for (const std::string& name : sent->Names()) {
      const bool namesNetwork = name.find("_iron_") != name.npos || name.find("_max_") != name.npos;
      if (namesNetwork || name == "ad_inter_reward" || name == "ad_reward_inter") return name;
    }
    return "";
  }
};

TEST_F(Fallback, EachChainTakesItsRoutesInOrder) {
  struct Step {
    const char* unit;  ///< Serves the request while all units before it are empty.
    const char* event;
  };
  const struct {
    AdMediation first;
    AdType kind;
    std::vector<Step> steps;
    const char* lastAnswer;
  } chains[] = {
      {IRON,
       Inter,
       {{"max/inter", "ad_inter_iron_max"},
        {"admob/inter-high", "ad_inter_iron_admob_inter"},
        {"admob/reward-inter", "ad_inter_iron_admob_reward_inter"},
        {"admob/mrec-inter", "ad_inter_iron_admob_banner_inter"}},
       "ShowFailed Inter"},
      {MAX,
       Inter,
       {{"max/inter", ""},
        {"admob/inter-high", "ad_inter_max_admob_reward"},
        {"admob/reward-inter", "ad_inter_max_admob_reward_inter"},
        {"admob/mrec-inter", "ad_inter_max_admob_banner_inter"}},
       "ShowNotAvailable Inter"},
      {ADMOB,
       Inter,
       {{"admob/inter-high", "ad_inter_max_admob_reward"},
        {"admob/reward-inter", "ad_inter_max_admob_reward_inter"},
        {"admob/mrec-inter", "ad_inter_max_admob_banner_inter"},
        {"admob/reward-high", "ad_inter_reward"}},
       "LoadNotAvaiable Inter"},
      {IRON,
       Reward,
       {{"max/reward", "ad_reward_iron_max"},
        {"admob/reward-high", "ad_reward_iron_admob_reward"},
        {"admob/reward-inter", "ad_reward_iron_admob_reward_inte"}},  // Cut to 32 characters.
       "ShowFailed Reward"},
      {MAX,
       Reward,
       {{"max/reward", ""},
        {"admob/reward-high", "ad_reward_max_admob_reward"},
        {"admob/reward-inter", "ad_reward_max_admob_reward_inter"}},
       "ShowNotAvailable Reward"},
      {ADMOB,
       Reward,
       {{"admob/reward-high", ""},
        {"admob/reward-inter", "ad_reward_iron_admob_reward_inte"},
        {"admob/inter-high", "ad_reward_inter"}},
       "ShowNotAvailable Reward"},
  };
  // Each chain runs once more than it has steps. Every round empties the unit that served the
  // round before, so the next one in line has to step in. For a video with AdMob first, the rounds
  // serve "admob/reward-high", "admob/reward-inter" and "admob/inter-high", and the fourth finds
  // nothing and gets the refusal.
  for (const auto& chain : chains) {
    std::string empty = R"("admob/inter-all", "admob/reward-all")";
    for (size_t i = 0; i <= chain.steps.size(); ++i) {
      SCOPED_TRACE(engine::EnumName(chain.first) + " " + engine::EnumName(chain.kind) + " without " + empty);
      Begin();
      Network(fmt::format(R"("emptyUnits": [{}])", empty));
      Config().forceInterToReward = Config().forceRewardToInter = true;
      StartWith(chain.first);
      // Sets up every AdMob format by hand, so that the round tests the order of the routes and
      // not which formats happened to be loaded.
      for (const AdType type : {Inter, Reward, InterReward, MrecInter}) AdmobFormat(type).Init();
      // UntilAdsSettle does not look at the rectangle that serves as an interstitial, so its load
      // is waited for here.
      UntilAdsSettle("the first loads", [] { return !AdmobFormat(MrecInter).IsLoading(); });
      Request(chain.kind);
      UntilHeard("the ad or the answer", [this] {
        // The blank after "Show" matters: "Show Inter" tells of an ad that opened, while
        // "ShowFailed Inter" and "ShowNotAvailable Inter" are refusals.
        const bool isRefused = !answers.empty() && !answers.back().starts_with("Show ");
        return isRefused || !LastUnit("impression").empty();
      });

      const Step expected = i < chain.steps.size() ? chain.steps[i] : Step{"", ""};
      EXPECT_EQ(LastUnit("impression"), expected.unit);
      EXPECT_EQ(RouteEvent(), expected.event);
      // After the last round this adds an empty name, which no further round reads.
      empty += fmt::format(R"(, "{}")", expected.unit);
    }
    // Begin clears the answers, so these are from the last round alone, in which every unit was
    // empty.
    EXPECT_EQ(answers, Texts{chain.lastAnswer});
  }
}

TEST_F(Fallback, ARequestThatFindsNothingSetsUpOneMoreFormat) {
  // `order` lists the formats in the order in which repeated requests set them up. With AdMob
  // first, its own format for the kind is missing from the list, because Start has already set it
  // up.
  const struct {
    AdMediation first;
    AdType kind;
    std::vector<AdType> order;
  } cases[] = {
      {IRON, Inter, {Inter, InterReward, MrecInter}}, {MAX, Inter, {Inter, InterReward, MrecInter}},
      {ADMOB, Inter, {InterReward, MrecInter}},       {IRON, Reward, {Reward, InterReward}},
      {MAX, Reward, {Reward, InterReward}},           {ADMOB, Reward, {InterReward}},
  };
  for (const auto& [first, kind, order] : cases) {
    SCOPED_TRACE(engine::EnumName(first) + " " + engine::EnumName(kind));
    Begin();
    Network(R"("fill": false)");
    StartWith(first);
    const auto ask = [this, kind = kind](bool allowsBackups) {
      Config().adUseBackup = Config().adUseBackupRewardInter = Config().adUseBackupBannerInter = allowsBackups;
      Request(kind, true);
      Config().adUseBackup = Config().adUseBackupRewardInter = false;  // Failed loads would set formats up too.
      AwaitAnswerOf("ads");  // The network starts before it sets the format up.
    };
    // With backups off, the request must set nothing up; the first check in the loop below would
    // notice.
    ask(false);
    for (const AdType format : order) {
      // Looked at before each request, this proves that the earlier ones did not set up more than
      // one format.
      EXPECT_FALSE(AdmobFormat(format).IsInit());
      ask(true);
      EXPECT_TRUE(AdmobFormat(format).IsInit());
    }
  }
}

TEST_F(Fallback, NoBackupIsSetUpWhileTheDefaultNetworkIsStillLoading) {
  // The delay keeps MAX's interstitial loading while the request comes. The backup is allowed by
  // the settings, so the load under way is what holds it back.
  Network(R"("latency": 2)");
  Config().adUseBackupBannerInter = true;
  StartNetworks({MAX, ADMOB});
  game->Until("the first load", [] { return AdsManager::Instance()->Max().Inter().IsLoading(); });
  Request(Inter);
  EXPECT_EQ(log->Count("MAX Inter --> IS LOADING"), 1);
  EXPECT_FALSE(AdmobFormat(MrecInter).IsInit());
}

TEST_F(Fallback, AFailedLoadBringsInAdmobsTwin) {
  // MAX's video still loads, so AdMob's interstitial is brought in and its video is left alone.
  Network(R"("emptyUnits": ["max/inter"])");
  Config().adUseBackup = true;
  Start();
  EXPECT_TRUE(AdmobFormat(Inter).IsReady());
  EXPECT_FALSE(AdmobFormat(Reward).IsInit());
}

TEST_F(Fallback, TheDebugSwitchPassesOverMaxAndTheRouteIsReportedInFull) {
  // The switch is set before Start, which reads it to decide whether to wait for AdMob's loads
  // too. MAX has an ad ready here and is passed over all the same.
  AdsManager::TriggerEvent("TestForceBackup", true);
  Start();
  Request(Inter);
  game->UntilText("TEST AD");
  EXPECT_EQ(sent->Parameters("ad_inter_max_admob_reward"),
            R"({"internet":"wifi","in_session":"0","session":")" + std::to_string(User().Session()) +
                R"(","ad_interstitial":"0","ad_rewarded":"0","total":"0","ad_platform":"a_d_m_o_b",)"
                R"("placement":"endscreen","item":"result","id":"none","type":"inter"})");
}

TEST_F(Fallback, WithoutAnyNetworkNothingIsAvailableAndOnlyTheVideoThatWasAskedForIsMissed) {
  Start({});
  Request(Inter);
  // The notice is looked for after the answer has come, since its absence before that would prove
  // nothing.
  UntilHeard("the answer", [this] { return !answers.empty(); });
  EXPECT_FALSE(Shows("Video not ready")) << "the player asked for no interstitial";
  Request(Reward);
  EXPECT_EQ(answers, (Texts{"ShowNotAvailable Inter", "ShowNotAvailable Reward"}));
  game->UntilText("Video not ready, please try again...!");
}

}  // namespace
}  // namespace ads
