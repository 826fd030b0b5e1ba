/*
 * Brings the configured ad networks up one at a time, then the in-game ads and the banner's area,
 * and marks the ad layer as initialised at the very end. Each network passes through the same
 * coroutine, which picks the start call by enum value and closes with a short pause. AdMob's start
 * is awaited, while those of the other two are plain calls.
 */
#include "ads/facade/network_start.h"

#include "ads/core/ads_state.h"
#include "ads/core/log_text.h"
#include "ads/facade/ads_banner_area.h"
#include "ads/facade/ads_manager.h"
#include "ads/networks/admob/admob_helper.h"
#include "ads/networks/iron_helper.h"
#include "ads/networks/max/max_helper.h"
#include "services/in_game_ads/adverty_helper.h"

namespace ads {
namespace {

constexpr float kPauseBetweenNetworks = 0.25f;  ///< Seconds.

/// Behind another network AdMob is only a reserve, which loads nothing until it is needed.
engine::Routine StartAdmob(AdmobHelper& admob) {
  const bool isDefault = AdsManager::DefaultMediation() == AdMediation::ADMOB;
  const auto onDone = [isDefault] {
    AdsManager::Log("AdmobHelper Init DONE {}", isDefault ? "--> AUTO LOAD" : "but DON NOT AUTO LOAD");
  };
  // With MAX as the default and `TestForceBackup` off, this passes false for loading and true for
  // `disableMediation`. The test flag turns loading on but leaves the mediation off.
  return admob.DOInit(onDone, isDefault || AdsState::Get().TestForceBackup, /*disableMediation=*/!isDefault);
}

engine::Routine StartNetwork(AdMediation network) {
  const AdsManager& facade = *AdsManager::Instance();
  // A network without an adapter is logged and skipped without the pause, and the loop goes on to
  // the next.
  if (!facade.Adapter(network)) co_return engine::LogError("[AdsManager] Init {} NOT SUPPORT", EnumName(network));
  AdsManager::Log("[AdsManager] Init {}", EnumName(network));
  if (network == AdMediation::IRON) facade.Iron().Init();
  if (network == AdMediation::MAX) facade.Max().Init(AdsManager::IsDebug());
  if (network == AdMediation::ADMOB) co_await StartAdmob(facade.Admob());
  co_await engine::RealSeconds(kPauseBetweenNetworks);
}

}  // namespace

engine::Routine StartNetworks(bool initBanner) {
  const std::vector<AdMediation> networks = AdsManager::AdsNetwork();
  for (const AdMediation network : networks) co_await StartNetwork(network);
  co_await services::AdvertyHelper::DOInit();
  co_await AdsBannerArea::UpdateBannerArea();
  if (initBanner) AdsManager::InitBanner();
  AdsState::Get().IsInit = true;
}

}  // namespace ads
