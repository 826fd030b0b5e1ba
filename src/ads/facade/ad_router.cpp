/*
 * Decides which network and format answer an ad request. `Serve` looks up the chain for the
 * requested kind under the default network and shows the first route that is open at that moment.
 * With no open route it asks the default network all the same, and may then set up an AdMob format
 * for later requests. The switches are read afresh on each test, so the callers must store
 * `interToReward` or `rewardToInter` in `AdsState` before they call `Serve`.
 */
#include "ads/facade/ad_router.h"

#include "ads/core/ads_state.h"
#include "ads/core/log_text.h"
#include "ads/facade/ad_reporter.h"
#include "ads/facade/ads_manager.h"
#include "ads/facade/fallback_chains.h"
#include "ads/networks/admob/admob_helper.h"
#include "ads/settings/ads_settings.h"
#include "data/save/game_config.h"

namespace ads {
namespace {

bool IsOn(RouteSwitch which) {
  switch (which) {
    case RouteSwitch::Always:
      return true;
    case RouteSwitch::NotForcingBackup:
      return !AdsState::Get().TestForceBackup;
    case RouteSwitch::InterToReward:
      return AdsState::Get().interToReward;
    case RouteSwitch::RewardToInter:
      return AdsState::Get().rewardToInter;
    case RouteSwitch::Backup:
      return AdsManager::GameConfig().adUseBackup;
    case RouteSwitch::BackupRewardInter:
      return AdsManager::GameConfig().adUseBackupRewardInter;
    case RouteSwitch::BackupBannerInter:
      return AdsManager::GameConfig().adUseBackupBannerInter;
  }
  return false;
}

bool IsListed(AdMediation network) { return AdsManager::SettingsAds().Lists(network); }

AdFormat& FormatOf(AdMediation network, AdType type) { return AdsManager::Instance()->Adapter(network)->Format(type); }

// The order matters: `FormatOf` dereferences the adapter untested, so it is reached only for a
// network that is listed.
bool IsOpen(const Route& route) {
  return IsOn(route.needs) && IsListed(route.network) && FormatOf(route.network, route.format).IsReady();
}

// `kind` is what was asked for, `route.format` what is shown. An Inter request on AdMob's last
// route shows a Reward ad, yet its event is named after Inter, with "_Reward" behind.
void Take(const Route& route, AdType kind, const AdRequest& request) {
  if (route.warning) engine::LogWarning("[AdsManager] {}", route.warning);
  if (route.eventSuffix) {
    AdReporter::LogEvent(kind, "ad_" + EnumName(kind) + route.eventSuffix,
                         AdReporter::ParamsBase({kind, route.network, request.placement, request.item, kNoUnitId}));
  }
  FormatOf(route.network, route.format).Show(request);
}

void StartBackup(const FallbackChain& chain) {
  if (!IsListed(AdMediation::ADMOB)) return;
  // Starts one step at most. With all switches on, a first failed Inter request under MAX starts
  // AdMob's Inter; once that is initialised, the next failure moves on to InterReward, then
  // MrecInter.
  for (const BackupStep& step : chain.backups) {
    if (!IsOn(step.needs) || FormatOf(AdMediation::ADMOB, step.format).IsInit()) continue;
    engine::LogWarning("[AdsManager] {}", step.warning);
    return AdsManager::Instance()->Admob().StartFormat(step.format);
  }
}

void Refuse(const AdIdentity& ad, const AdCallback& callback) {
  const bool isInter = ad.type == AdType::Inter;
  engine::LogError("[AdsManager] {} --> NOT AVAIABLE ------------------------------",
                   isInter ? "ShowInterstitial Show" : "ShowVideoReward");
  AdReporter::SetStatus(ad, AdEvent::ShowNotAvailable);
  Answer(callback, AdEvent::ShowNotAvailable, ad.type);
}

}  // namespace

void AdRouter::Serve(AdType kind, AdRequest request) {
  const AdMediation network = AdsManager::DefaultMediation();
  AdReporter::SetStatus({kind, network, request.placement, request.item}, AdEvent::ShowRequest);
  if (request.placement.empty()) request.placement = kDefaultName;
  if (request.item.empty()) request.item = kDefaultName;

  const FallbackChain* chain = FindChain(kind, network);
  if (!chain) return Refuse({kind, network, request.placement, request.item}, request.callback);
  for (const Route& route : chain->routes) {
    if (IsOpen(route)) return Take(route, kind, request);
  }
  engine::LogWarning("[AdsManager] {} --> NOT AVAIABLE --> Try init AdUseBackup", chain->logName);
  AdFormat& lastResort = FormatOf(network, kind);
  const bool wasLoading = lastResort.IsLoading();  // Asked first, since a request that finds no ad starts a load.
  lastResort.Show(request);
  // An interstitial already on its way needs no backup. A rewarded request goes on to the backups
  // even while its ad is loading.
  if (kind == AdType::Inter && wasLoading) return engine::LogWarning("[AdsManager] {} --> IS LOADING", chain->logName);
  StartBackup(*chain);
}

void AdRouter::BackUpFailedLoad(AdType kind) {
  if (!IsListed(AdMediation::ADMOB)) return;
  AdmobHelper& admob = AdsManager::Instance()->Admob();
  const bool hasTwin = kind == AdType::Inter || kind == AdType::Reward;
  // The second branch also serves a kind without a twin, such as a banner, and one whose twin is
  // already set up.
  if (IsOn(RouteSwitch::Backup) && hasTwin && !admob.Format(kind).IsInit()) {
    admob.StartFormat(kind);
  } else if (IsOn(RouteSwitch::BackupRewardInter)) {
    admob.StartFormat(AdType::InterReward);
  }
}

}  // namespace ads
