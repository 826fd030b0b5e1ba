/*
 * Loads AdMob's banner and keeps it visible or hidden as the game wishes. `BannerLoad` replaces
 * the view, wires its events and sends the request; the `loaded` event then applies the wish held
 * in `AdsState`. A failure moves on to another unit index and reloads while the budget lasts.
 * `BannerShow` without a view goes back to `BannerInit`, which starts the SDK first if it has to.
 */
#include "ads/networks/admob/admob_banner.h"

#include "ads/context/ads_context.h"
#include "ads/core/ads_state.h"
#include "ads/core/log_text.h"
#include "ads/networks/ad_revenue.h"
#include "ads/networks/admob/ad_placement.h"
#include "ads/networks/admob/admob_helper.h"
#include "ads/settings/ads_settings.h"
#include "engine/render/screen.h"

namespace ads {
namespace {

constexpr glm::vec2 kAdaptiveSize{796, 55};  ///< Points, until the view knows better.

std::string PositionName() { return EnumName(AdsContext::SettingsAds().bannerPosition); }

}  // namespace

void AdmobBanner::BannerInit() {
  if (AdsContext::IsNotShowAds()) return;
  if (!_adapter.IsInit()) {
    AdsContext::LogWarning("ADMOB BannerInit: SDK NOT INIT --> call SDK INIT");
    // `StartFormat` calls `BannerInit` again once its wait for the SDK is over, so nothing more is
    // done here.
    return _adapter.StartFormat(AdType::Banner);
  }
  _units.ids = AdsContext::SettingsAds().AdmobUnits().bannerIds;
  BannerLoad();
}

void AdmobBanner::BannerLoad() {
  // Comes before the check for ads being off, so that a banner already on the screen disappears in
  // that case too.
  BannerDestroy();
  if (AdsContext::IsNotShowAds()) return;
  _unitId = _units.Pick(AdType::Banner);
  AdsContext::Log("ADMOB BannerAd Load: {}{}", _unitId, TestIdsRemark());
  if (_unitId.empty()) return AdsContext::LogWarning("ADMOB BannerAd UnitId NULL or Empty --> return");

  CreateView();
  // The handlers are attached before `Load`, so that no event of the request can be missed.
  _view->loaded.Subscribe(this, &AdmobBanner::OnBannerAdLoaded);
  _view->loadFailed.Subscribe(this, &AdmobBanner::OnBannerAdLoadFailed);
  _view->fullScreenContentOpened.Subscribe(this, [this] { _status.Set(AdEvent::ShowSuccess); });
  _view->paid.Subscribe(this, [this](const AdValue& value) { AdRevenue::LogImpressionData(value, _unitId); });
  _status.Set(AdEvent::LoadRequest);
  AdmobBannerView::Extras extras;
  if (_useCollapsible) extras["collapsible"] = "bottom";
  _view->Load(extras);
}

void AdmobBanner::BannerShow() {
  AdsContext::Log("ADMOB BannerShow {} bannerPosition: {}", _unitId, PositionName());
  // This call makes nothing visible by itself. When the load is done, `OnBannerAdLoaded` decides
  // by `IsShowBannerRequest`.
  if (!_view) return BannerInit();
  _view->SetVisible(true);
}

void AdmobBanner::BannerHide() {
  AdsContext::Log("ADMOB BannerHide {} bannerPosition: {}", _unitId, PositionName());
  if (_view) _view->SetVisible(false);
}

void AdmobBanner::CreateView() {
  const AdsSettings& settings = AdsContext::SettingsAds();
  AdmobSdk& sdk = Admob();
  // Only `TopCenter` goes to the top; every other setting ends up at the bottom centre.
  const bool isOnTop = settings.bannerPosition == BannerPos::TopCenter;
  _view = sdk.CreateView(_unitId, settings.fixBannerSmallSize ? AdSize::Banner : AdSize::AnchoredAdaptive,
                         isOnTop ? BannerPos::TopCenter : BannerPos::BottomCenter);
  // A safe area as tall as the screen means no insets. With 2300 of 2400 pixels safe, an adaptive
  // bottom banner is placed by hand.
  const bool hasInsets = sdk.Metrics().safeArea.Size().y != float(engine::Screen::Height());
  if (hasInsets && !isOnTop && !settings.fixBannerSmallSize) {
    // The view has only just been created and may not know its size, so `kAdaptiveSize` stands in
    // for it.
    SetAdCustomPosition(*_view, BannerPos::None, {0, 0}, kAdaptiveSize);
  }
}

void AdmobBanner::OnBannerAdLoaded() {
  // Read on arrival and not at the request, since the wish may have changed during the load.
  const bool isWanted = AdsState::Get().IsShowBannerRequest;
  _status.Set(AdEvent::LoadAvaiable);
  isWanted ? BannerShow() : BannerHide();
  AdsContext::Log("ADMOB OnBannerAdLoaded: IsShowBannerRequest: {} bannerPosition: {}", Spelled(isWanted),
                  PositionName());
}

void AdmobBanner::OnBannerAdLoadFailed(const std::string& error) {
  engine::LogError("ADMOB OnBannerAdLoadFailed Error: {} {} bannerAdUnitIdIndex: {} bannerAdUnitId: {}", error,
                   _reloads.Remark(), _units.index, _unitId);
  _status.Set(AdEvent::LoadNotAvaiable);
  // Done before `Retry`, whose callback picks a unit again. Once the budget is spent the index
  // stays where it is.
  if (_reloads.count < _reloads.max) ++_units.index;
  _reloads.Retry(this, [this] { BannerLoad(); });
}

}  // namespace ads
