#include "ads/context/ads_context.h"

#include <algorithm>

#include "ads/core/ad_pause.h"
#include "ads/settings/ads_settings.h"
#include "data/save/data_manager.h"
#include "engine/core/main_thread.h"
#include "engine/core/ref.h"
#include "engine/core/slot.h"
#include "engine/render/screen.h"

namespace ads {
namespace {

/// What the ad layer works with where nobody has given it anything better.
struct StandIns {
  StandIns() {
    // With 0 here, the interstitial wait in AdGates stays the same however many ads the player has
    // seen.
    gameConfig.timePlayToShowAdReduce = 0;
    gameConfig.timeToWaitOpenAd = 5;
  }

  data::GameConfig gameConfig;
  data::UserData userData;
  AdsSettings* settings = nullptr;
  bool isDebug = false;
  engine::Lifetime debugFor;  ///< The facade whose debug mode `isDebug` is.
};

}  // namespace

AdsSettings& AdsContext::SettingsAds() {
  AdsSettings*& settings = engine::Slot<StandIns>().settings;
  // The asset is looked up on first use and then kept. A failed lookup leaves null behind, so the
  // next call tries again.
  if (!settings) settings = AdsSettings::Instance();
  if (!settings) throw std::runtime_error("[AdsManager]AdsSettings NULL --> Create the asset AdsSettingsAsset");
  return *settings;
}

void AdsContext::SetSettingsAds(AdsSettings* settings) { engine::Slot<StandIns>().settings = settings; }

const std::vector<AdMediation>& AdsContext::AdsNetwork() { return SettingsAds().adsNetWork; }

AdMediation AdsContext::DefaultMediation() { return AdsNetwork().empty() ? AdMediation::NONE : AdsNetwork().front(); }

data::GameConfig& AdsContext::GameConfig() {
  data::GameConfig* live = data::DataManager::GameConfig();
  return live ? *live : engine::Slot<StandIns>().gameConfig;
}

data::UserData& AdsContext::UserData() {
  data::UserData* live = data::DataManager::UserData();
  return live ? *live : engine::Slot<StandIns>().userData;
}

bool AdsContext::IsNotShowAds() { return UserData().IsVIP() || UserData().IsRemovedAds(); }

void AdsContext::PauseApp(bool pause) {
  engine::RunOnMainThread([pause] { AdPause::Set(pause); });
}

bool AdsContext::IsDebug() {
  const StandIns& standIns = engine::Slot<StandIns>();
  // The flag counts only while the facade that set it lives, so a destroyed facade need not reset
  // it.
  return standIns.isDebug && standIns.debugFor.IsAlive();
}

void AdsContext::SetIsDebug(const engine::Object& facade, bool isDebug) {
  StandIns& standIns = engine::Slot<StandIns>();
  standIns.isDebug = isDebug;
  standIns.debugFor = &facade;
}

// The larger of the ratio and its inverse, so orientation does not matter: 0.5 and 2 both give 2.
float AdsContext::ScreenRatio() { return std::max(engine::Screen::Aspect(), 1 / engine::Screen::Aspect()); }

void AdsContext::StartService() { engine::StartSlot<StandIns>(); }

}  // namespace ads
