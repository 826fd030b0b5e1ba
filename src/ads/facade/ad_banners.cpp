/*
 * Passes the game's wishes for the banner and the medium rectangle to the networks named in the
 * settings, and notes them in AdsState. The banner goes through Tell and the adapter's common
 * interface, the rectangle straight to MAX or AdMob.
 */
#include "ads/facade/ad_banners.h"

#include "ads/core/ads_state.h"
#include "ads/facade/ads_manager.h"
#include "ads/networks/admob/admob_helper.h"
#include "ads/networks/max/max_helper.h"
#include "ads/settings/ads_settings.h"

namespace ads {
namespace {

bool HasFacade() {
  if (AdsManager::Instance()) return true;
  AdsManager::CheckInstance();
  // Still false after the facade is made, so the request that caused it is not even noted in
  // AdsState.
  return false;
}

// Any value but MAX, NONE included, sends the rectangle to AdMob.
bool IsMrecOnMax() { return AdsManager::SettingsAds().useMRec == AdMediation::MAX; }

}  // namespace

void AdBanners::Tell(void (IAdsBase::*operation)()) {
  if (!HasFacade()) return;
  AdsBase* adapter = AdsManager::Instance()->Adapter(AdsManager::SettingsAds().useBanner);
  if (adapter) (adapter->Banner().*operation)();
}

void AdBanners::ShowBanner() {
  if (AdsManager::IsNotShowAds() || !HasFacade()) return;
  // Noted before the network is told, so the wish stands even if Tell finds no adapter.
  AdsState::Get().IsShowBannerRequest = true;
  Tell(&IAdsBase::BannerShow);
}

void AdBanners::HideBanner() {
  if (!HasFacade()) return;
  AdsState::Get().IsShowBannerRequest = false;
  Tell(&IAdsBase::BannerHide);
}

void AdBanners::ShowMrec(BannerPos position, glm::ivec2 offset, bool hideSmallBanner) {
  if (AdsManager::IsNotShowAds() || !HasFacade()) return;
  // Follows the ad-free check, so a refused rectangle leaves the banner as it was.
  if (hideSmallBanner) HideBanner();
  AdsState::Get().IsShowBannerRectangleRequest = true;
  AdsManager& facade = *AdsManager::Instance();
  IsMrecOnMax() ? facade.Max().MrecShow() : facade.Admob().MrecShow(position, offset);
}

void AdBanners::HideMrec(bool showSmallBanner) {
  if (!HasFacade()) return;
  // ShowBanner makes its own ad-free check; the rectangle is hidden below whatever that decides.
  if (showSmallBanner) ShowBanner();
  AdsState::Get().IsShowBannerRectangleRequest = false;
  AdsManager& facade = *AdsManager::Instance();
  IsMrecOnMax() ? facade.Max().MrecHide() : facade.Admob().MrecHide();
}

}  // namespace ads
