/*
 * Keeps the settings, status and log lines of a network that requests nothing from an SDK. The
 * banner calls only move `_bannerStatus` and write logs, and the `OnBannerAd` handlers change the
 * status when something outside calls them.
 */
#include "ads/networks/iron_helper.h"

#include "ads/context/ads_context.h"
#include "ads/core/ads_state.h"
#include "ads/core/log_text.h"
#include "ads/settings/ads_settings.h"
#include "services/analytics/firebase_manager.h"

namespace ads {
namespace {

constexpr float kMoveDelay = 1.5f;  ///< Seconds.

std::string PositionName() { return EnumName(AdsContext::SettingsAds().bannerPosition); }

}  // namespace

// An exception is logged and sent to analytics instead of reaching the caller. What was set before
// it stays set; if reading the key throws, `_appKey` keeps its initial text.
void IronHelper::Init() {
  try {
    const AdsSettings& settings = AdsContext::SettingsAds();
    _appKey = engine::Trim(settings.IronAppKey());
    _inter.SetReloadMax(settings.autoReLoadMax);
    _reward.SetReloadMax(settings.autoReLoadMax);
  } catch (const std::exception& exception) {
    engine::LogError("IRON Init: {}", exception.what());
    services::FirebaseManager::LogEvent("ad_init_exception",
                                        {{"errorDescription", exception.what()}, {"mediation", "IRON"}});
  }
}

void IronHelper::BannerInit() {
  LogBanner("BannerInit");
  if (!AdsContext::IsNotShowAds()) BannerLoad();
}

void IronHelper::BannerLoad() {
  LogBanner("BannerLoad");
  _bannerStatus.Set(AdEvent::LoadRequest);
}

void IronHelper::BannerDestroy() {
  LogBanner("BannerDestroy");
  _bannerIsInit = false;
}

void IronHelper::BannerPosition(BannerPos position) {
  LogBanner("BannerShow", " --> " + EnumName(position));
  BannerDestroy();
  // Written to the shared settings, from which the log lines, and the banners of other networks,
  // read the position.
  AdsContext::SettingsAds().bannerPosition = position;
  AdPause::CallLater(this, kMoveDelay, [this] { BannerInit(); });
}

void IronHelper::OnBannerAdLoaded() {
  _bannerStatus.Set(AdEvent::LoadAvaiable);
  AdsContext::Log("OnBannerAdLoaded: IsShowBannerRequest: {} bannerPosition: {}",
                  Spelled(AdsState::Get().IsShowBannerRequest), PositionName());
}

void IronHelper::OnBannerAdLoadFailed() {
  _bannerStatus.Set(AdEvent::LoadNotAvaiable);
  // The first failure sets the flag and loads again; later ones only set the status, as nothing
  // here clears the flag.
  if (!std::exchange(_tryLoadBanner, true)) BannerLoad();
}

void IronHelper::LogBanner(std::string_view operation, std::string_view remark) const {
  AdsContext::Log("IRON {} {} bannerPosition: {}{}", operation, _appKey, PositionName(), remark);
}

}  // namespace ads
