/*
 * Drives the MAX banner, which the SDK holds under its unit id, so this class keeps only the
 * status, the retries and whether it has subscribed. `BannerInit` subscribes and loads; a loaded
 * event then sets the visibility, and a failed one goes through `_reloads` back to `BannerLoad`.
 */
#include "ads/networks/max/max_banner.h"

#include "ads/context/ads_context.h"
#include "ads/core/ads_state.h"
#include "ads/core/log_text.h"
#include "ads/networks/ad_revenue.h"
#include "ads/networks/max/max_unit.h"
#include "ads/sdk/max_sdk.h"
#include "ads/settings/ads_settings.h"

namespace ads {
namespace {

constexpr int kSmallWidth = 320;  ///< Points.

}  // namespace

void MaxBanner::BannerInit() {
  if (!HasMaxUnit("Banner", _unitId)) return;
  AdsContext::Log("MAX Init Banner Id{} IsNotShowAds: {}", _unitId, Spelled(AdsContext::IsNotShowAds()));
  if (AdsContext::IsNotShowAds()) return;
  // Subscribes on the first call only; a second subscription would log each payment twice.
  // `BannerDestroy` leaves the flag set for the same reason.
  if (!std::exchange(_isInit, true)) {
    MaxEvents& events = Max().Events(AdType::Banner);
    events.loaded.Subscribe(this, &MaxBanner::OnBannerAdLoadedEvent);
    events.loadFailed.Subscribe(this, [this] { OnBannerAdLoadFailedEvent(); });
    events.revenuePaid.Subscribe(this, [](const MaxAdInfo& info) { AdRevenue::LogImpressionData(info); });
  }
  BannerLoad();
}

void MaxBanner::BannerLoad() {
  // Asked again here because a retry comes straight to this method, possibly after ads have been
  // turned off.
  if (!HasMaxUnit("Banner", _unitId) || AdsContext::IsNotShowAds()) return;
  engine::Guarded("MAX BannerLoad", [this] {
    const AdsSettings& settings = AdsContext::SettingsAds();
    const BannerPos position = settings.bannerPosition;
    _status.Set(AdEvent::LoadRequest);
    // For any other position no view is created.
    if (position == BannerPos::BottomCenter || position == BannerPos::TopCenter) {
      Max().CreateView(AdType::Banner, _unitId, position);
    }
    if (settings.fixBannerSmallSize) Max().SetViewWidth(_unitId, kSmallWidth);
    AdsContext::Log("MAX LoadBanner: {}", EnumName(position));
  });
}

void MaxBanner::BannerShow() { Max().SetViewVisible(_unitId, true); }

void MaxBanner::BannerHide() { Max().SetViewVisible(_unitId, false); }

void MaxBanner::BannerDestroy() {
  if (!HasMaxUnit("Banner", _unitId) || !_isInit) return;
  engine::Guarded("MAX BannerDestroy", [this] { Max().DestroyView(_unitId); });
}

void MaxBanner::OnBannerAdLoadedEvent() {
  // Read when the ad arrives, so a banner that was hidden during its load stays hidden.
  const bool isWanted = AdsState::Get().IsShowBannerRequest;
  _status.Set(AdEvent::LoadAvaiable);
  Max().SetViewVisible(_unitId, isWanted);
  AdsContext::Log("MAX OnBannerAdLoaded: IsShowBannerRequest: {} bannerPosition: {}", Spelled(isWanted),
                  EnumName(AdsContext::SettingsAds().bannerPosition));
}

void MaxBanner::OnBannerAdLoadFailedEvent() {
  _status.Set(AdEvent::LoadNotAvaiable);
  _reloads.Retry(this, [this] { BannerLoad(); });
}

}  // namespace ads
