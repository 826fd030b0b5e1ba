/*
 * Runs when the player returns to the app: it tries an AdMob app-open ad, then an interstitial if
 * one is still allowed and ready. `IEShowAdOpen` runs the two steps in turn, and both clear banner
 * and MREC before they show anything. At the end it takes the overlay away and brings the banner
 * back, while the MREC stays hidden.
 */
#include "ads/facade/app_open_flow.h"

#include "ads/core/ad_pause.h"
#include "ads/core/log_text.h"
#include "ads/facade/ad_gates.h"
#include "ads/facade/ads_manager.h"
#include "ads/networks/admob/admob_helper.h"
#include "ads/notices/ads_toast.h"
#include "data/save/game_config.h"
#include "framework/localisation/sl.h"

namespace ads {
namespace {

constexpr char kPlacement[] = "app_open";
constexpr float kOverlayWaits = 3;  ///< The overlay's length, in multiples of `timeToWaitOpenAd`.

void HideOverlayWhenOver(AdEvent event, AdType) {
  using enum AdEvent;
  // These events end an attempt. On others, `Show` for one, the overlay stays.
  for (const AdEvent last : {LoadNoInternet, LoadTimeOut, ShowFailed, ShowNoInternet, ShowNotAvailable, Close}) {
    if (event == last) AdsToast::HideLoading();
  }
}

void ClearTheScreen() {
  AdsManager::HideBanner();
  AdsManager::HideMrec();
}

engine::Routine ShowAppOpen() {
  // A `timeToWaitOpenAd` of 5 gives an overlay of 15 seconds. Zero or less skips the app-open ad,
  // but the backup interstitial is still tried.
  const float seconds = kOverlayWaits * AdsManager::GameConfig().timeToWaitOpenAd;
  AdsManager::Log("[AdsManager] ShowAdOpen timeToWaitOpenAd: {}", seconds);
  if (seconds <= 0) co_return;
  ClearTheScreen();
  AdsToast::ShowLoading(framework::Sl::GetValue("Loading... please wait!"), seconds);
  const AdRequest request{HideOverlayWhenOver, kPlacement};
  co_await AdsManager::Instance()->Admob().IEShowAppOpen(request);
  co_await engine::EndOfFrame();
}

engine::Routine ShowBackupInterstitial() {
  const bool isAllowed = AdsManager::GameConfig().adUseOpenBackup;
  AdsManager::Log("[AdsManager] DEFAULT ShowAdOpen adUseOpenBackup: {} InterIsReady: {}", Spelled(isAllowed),
                  Spelled(AdsManager::InterIsReady()));
  // The gate and the pause are asked again, because an app-open ad may have been shown since
  // `IEShowAdOpen` asked.
  if (!AdGates::IsTimeToShowAdOpen() || !isAllowed || !AdsManager::InterIsReady() || AdPause::IsOn()) co_return;
  ClearTheScreen();
  AdsManager::ShowInterstitial(HideOverlayWhenOver, "app_open_inter", kPlacement, /*forceToShow=*/true);
  co_await engine::EndOfFrame();
}

}  // namespace

engine::Routine IEShowAdOpen() {
  co_await engine::EndOfFrame();
  if (AdPause::IsOn() || !AdGates::IsTimeToShowAdOpen()) co_return;
  co_await ShowAppOpen();
  co_await ShowBackupInterstitial();
  co_await engine::EndOfFrame();
  AdsToast::HideLoading();
  AdsManager::ShowBanner();
}

}  // namespace ads
