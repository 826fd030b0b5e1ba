#pragma once

#include "ads/core/ads_state.h"
#include "ads/facade/ads_manager.h"
#include "ads/settings/ads_settings.h"
#include "data/save/data_manager.h"
#include "engine/core/time.h"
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
  /// Starts the networks, and waits for their first loads.
  void Start(std::vector<ads::AdMediation> networks = {ads::AdMediation::MAX, ads::AdMediation::ADMOB}) {
    Settings().adsNetWork = std::move(networks);
    Await(ads::AdsManager::DOInit(false));
    game->Wait(1.5);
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
  /// Sits through the ad, closes it, and waits for the next to load.
  void Watch() {
    game->UntilText("TEST AD");
    game->Wait(3.1);
    game->Tap("Close ad");
    game->Wait(0.5);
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
