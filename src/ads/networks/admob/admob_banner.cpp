#include "ads/networks/admob/admob_banner.h"

#include "ads/ads_manager.h"
#include "ads/facade/ad_revenue.h"
#include "ads/facade/ads_state.h"
#include "ads/log_text.h"
#include "ads/networks/admob/ad_placement.h"
#include "ads/networks/admob/admob_helper.h"
#include "ads/settings/ads_settings.h"
#include "engine/render/screen.h"

namespace ads {
namespace {

constexpr glm::vec2 kAdaptiveSize{796, 55};  ///< Points, until the view knows better.

std::string PositionName() { return EnumName(AdsManager::SettingsAds().bannerPosition); }

}  // namespace

void AdmobBanner::BannerInit() {
  if (AdsManager::IsNotShowAds()) return;
  if (!_adapter.IsInit()) {
    AdsManager::LogWarning("ADMOB BannerInit: SDK NOT INIT --> call SDK INIT");
    return _adapter.StartFormat(AdType::Banner);
  }
  _units.ids = AdsManager::SettingsAds().AdmobUnits().bannerIds;
  BannerLoad();
}

void AdmobBanner::BannerLoad() {
  BannerDestroy();
  if (AdsManager::IsNotShowAds()) return;
  _unitId = _units.Pick(AdType::Banner);
  AdsManager::Log("ADMOB BannerAd Load: {}{}", _unitId, TestIdsRemark());
  if (_unitId.empty()) return AdsManager::LogWarning("ADMOB BannerAd UnitId NULL or Empty --> return");

  CreateView();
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
  AdsManager::Log("ADMOB BannerShow {} bannerPosition: {}", _unitId, PositionName());
  if (!_view) return BannerInit();
  _view->SetVisible(true);
}

void AdmobBanner::BannerHide() {
  AdsManager::Log("ADMOB BannerHide {} bannerPosition: {}", _unitId, PositionName());
  if (_view) _view->SetVisible(false);
}

void AdmobBanner::CreateView() {
  const AdsSettings& settings = AdsManager::SettingsAds();
  AdmobSdk& sdk = Admob();
  const bool isOnTop = settings.bannerPosition == BannerPos::TopCenter;
  _view = sdk.CreateView(_unitId, settings.fixBannerSmallSize ? AdSize::Banner : AdSize::AnchoredAdaptive,
                         isOnTop ? BannerPos::TopCenter : BannerPos::BottomCenter);
  const bool hasInsets = sdk.Metrics().safeArea.Size().y != float(engine::Screen::Height());
  if (hasInsets && !isOnTop && !settings.fixBannerSmallSize) {
    SetAdCustomPosition(*_view, BannerPos::None, {0, 0}, kAdaptiveSize);
  }
}

void AdmobBanner::OnBannerAdLoaded() {
  const bool isWanted = AdsState::Get().IsShowBannerRequest;
  _status.Set(AdEvent::LoadAvaiable);
  isWanted ? BannerShow() : BannerHide();
  AdsManager::Log("ADMOB OnBannerAdLoaded: IsShowBannerRequest: {} bannerPosition: {}", Spelled(isWanted),
                  PositionName());
}

void AdmobBanner::OnBannerAdLoadFailed(const std::string& error) {
  engine::LogError("ADMOB OnBannerAdLoadFailed Error: {} {} bannerAdUnitIdIndex: {} bannerAdUnitId: {}", error,
                   _reloads.Remark(), _units.index, _unitId);
  _status.Set(AdEvent::LoadNotAvaiable);
  if (_reloads.count < _reloads.max) ++_units.index;
  _reloads.Retry(this, [this] { BannerLoad(); });
}

}  // namespace ads
