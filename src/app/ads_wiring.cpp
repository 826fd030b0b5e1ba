/*
 * Plugs the sandbox's ad networks into the ads layer and answers the requests of layers that do
 * not call it themselves, such as a rewarded video for the currency manager.
 */
#include "app/ads_wiring.h"

#include "ads/core/ads_state.h"
#include "ads/facade/ads_manager.h"
#include "ads/settings/ads_settings.h"
#include "data/coins/soft_currency_manager.h"
#include "sandbox/ads/ad_server.h"
#include "sandbox/ads/local_admob.h"
#include "sandbox/ads/local_max.h"
#include "sandbox/ground/settings.h"
#include "services/popups/popup_hooks.h"

namespace app {
namespace {

using ads::AdEvent;
using ads::AdsManager;
using data::SoftCurrencyManager;

void ServeVideo(const SoftCurrencyManager::VideoRequest& request) {
  using Result = SoftCurrencyManager::VideoResult;
  // The callback keeps its own copy of the answer function, since it may run after the request is
  // gone.
  const auto callback = [answer = request.answer](AdEvent event, ads::AdType) {
    // Just these three outcomes are passed on. Other ad events give the requester no answer.
    if (event == AdEvent::ShowSuccess) answer(Result::ShowSuccess);
    if (event == AdEvent::ShowNoInternet) answer(Result::ShowNoInternet);
    if (event == AdEvent::ShowNotAvailable) answer(Result::ShowNotAvailable);
  };
  AdsManager::ShowVideoReward(callback, request.placementName, request.itemName);
}

}  // namespace

void ConnectAds() {
  services::Provide<ads::MaxSdk>(std::make_unique<sandbox::LocalMax>());
  services::Provide<ads::AdmobSdk>(std::make_unique<sandbox::LocalAdmob>());
  SoftCurrencyManager::OnVideoRequested().Subscribe(nullptr, ServeVideo);
  services::PopupHooks::Get().hideMrec.Subscribe(nullptr, [] { AdsManager::HideMrec(); });
}

void HeedTheAdsSwitch() {
  // With the switch on, the settings stay as they are.
  if (sandbox::Setting(sandbox::kAdsSection, "enabled").AsBool()) return;
  AdsManager::SettingsAds().useBanner = ads::AdMediation::NONE;
  ads::AdsState::Get().hasInterstitials = false;
}

}  // namespace app
