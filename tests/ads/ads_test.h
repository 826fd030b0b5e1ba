#pragma once

#include "ads/core/ads_state.h"
#include "ads/facade/ads_manager.h"
#include "ads/networks/admob/admob_helper.h"
#include "ads/networks/max/max_helper.h"
#include "ads/settings/ads_settings.h"
#include "data/save/data_manager.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "sandbox/ground/settings.h"
#include "services/remote/firebase_remote.h"
#include "support/pilot_test.h"
#include "support/sent_events.h"

namespace test {

/// The ad layer against the sandbox, in an empty scene.
class AdsTest : public PilotTest {
 protected:
  using Texts = std::vector<std::string>;

  AdsTest() { Begin(); }

  /// A new installation whose analytics run and whose gates are open. The networks have not been started.
  void Begin() {
    Launch({.scene = "Empty", .prepare = [this] { sent.emplace(); }});
    game->Frames(2);
    Await(services::FirebaseRemote::Init());
    Config().SetAdShowFromLevel(0);
    Config().timePlayToShowAd = Config().timePlayToShowAdReduce = 0;
    answers.clear();
  }
  /// Starts the networks, and waits until those that load at once have heard back from the first loads of their
  /// interstitial and their video.
  void Start(std::vector<ads::AdMediation> networks = {ads::AdMediation::MAX, ads::AdMediation::ADMOB}) {
    StartNetworks(networks);
    UntilAdsSettle("the first loads", [&networks] {
      using enum ads::AdMediation;
      const bool admobLoads = ads::AdsManager::DefaultMediation() == ADMOB || ads::AdsState::Get().TestForceBackup;
      return std::ranges::all_of(networks, [admobLoads](ads::AdMediation network) {
        // The inert network never loads, and AdMob behind another only once it is needed.
        if (network == IRON || (network == ADMOB && !admobLoads)) return true;
        ads::AdsBase& adapter = *ads::AdsManager::Instance()->Adapter(network);
        return adapter.Inter().IsInit() && adapter.Reward().IsInit();
      });
    });
  }
  /// The same, without waiting for any load.
  void StartNetworks(std::vector<ads::AdMediation> networks) {
    Settings().adsNetWork = std::move(networks);
    Await(ads::AdsManager::DOInit(false));
  }
  /// Until no ad is on the screen, every interstitial and video has heard back from its last load and the facade has
  /// heard of that, and `also` holds.
  void UntilAdsSettle(std::string_view what, const std::function<bool()>& also) {
    UntilHeard(what, [&also] { return AdsAreSettled() && also(); });
  }
  void UntilAdsSettle(std::string_view what) { UntilHeard(what, AdsAreSettled); }
  static bool AdsAreSettled() {
    if (engine::Scenes::FindNode("TestAd(Clone)")) return false;
    const ads::AdsManager& manager = *ads::AdsManager::Instance();
    const ads::FullScreenFormat* formats[] = {&manager.Max().Inter(), &manager.Max().Reward(), &manager.Admob().Inter(),
                                              &manager.Admob().Reward(), &manager.Admob().RewardInter()};
    return std::ranges::all_of(formats, [](const ads::FullScreenFormat* format) {
      const ads::AdEvent status = format->Status();
      return status == ads::AdEvent::None || status == ads::AdEvent::LoadAvaiable ||
             status == ads::AdEvent::LoadNotAvaiable;
    });
  }
  /// Until the condition holds, and the reports that came with it have been sent on.
  void UntilHeard(std::string_view what, const std::function<bool()>& condition) {
    game->Until(what, condition);
    // A network's report reaches the facade through the main thread's queue, and its analytics event through a second
    // turn of it: each turn is a frame.
    game->Frames(2);
  }
  void Await(engine::Routine routine) {
    const engine::Ref<engine::RunningRoutine> running = engine::StartRoutine(nullptr, std::move(routine));
    game->Until("the routine to end", [&] { return !running; });
  }

  static ads::AdsSettings& Settings() { return ads::AdsManager::SettingsAds(); }
  static data::GameConfig& Config() { return ads::AdsManager::GameConfig(); }
  static data::UserData& User() { return ads::AdsManager::UserData(); }
  /// Keys of the sandbox's section "ads".
  static void Network(std::string_view keys) {
    sandbox::OverrideSettings(engine::Value::Parse(fmt::format(R"({{"ads": {{{}}}}})", keys)));
  }

  /// Adds what it hears to `answers`, as "ShowSuccess Reward".
  ads::AdCallback Listener() {
    return [this](ads::AdEvent event, ads::AdType type) {
      answers.push_back(engine::EnumName(event) + " " + engine::EnumName(type));
    };
  }
  void Request(ads::AdType kind, bool force = false) {
    if (kind == ads::AdType::Reward) return ads::AdsManager::ShowVideoReward(Listener(), "Shop", "free");
    ads::AdsManager::ShowInterstitial(Listener(), "EndScreen", "result", force);
  }
  /// Sits through the ad until its bar is full, which earns a video's reward and lets an interstitial be skipped;
  /// closes it, and waits for the next to load.
  void Watch() {
    game->UntilText("TEST AD");
    game->Until("the end of the ad", [] {
      engine::Node* ad = engine::Scenes::FindNode("TestAd(Clone)");
      return ad && ad->Find("progress")->RequireComponent<engine::Image>().FillAmount() == 1;
    });
    game->Tap("Close ad");
    UntilAdsSettle("the next ads");
  }

  bool Shows(std::string_view text) const { return game->State().Get("texts").Dump().find(text) != std::string::npos; }
  int CountSent(std::string_view name, std::string_view service = "analytics") const {
    return int(std::ranges::count(sent->Names(service), name));
  }
  /// The unit id of the last "request" or "impression"; empty if there was none.
  std::string LastUnit(std::string_view name) const {
    const std::string parameters = sent->Parameters(name);
    return parameters.empty() ? "" : engine::Value::Parse(parameters).Get("unit").AsString();
  }

  std::optional<SentEvents> sent;
  Texts answers;
};

}  // namespace test
