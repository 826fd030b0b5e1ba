/*
 * Keeps layout rectangles clear of the banner by moving their anchors. The height to keep free
 * comes from `customSafeBannerArea`, which `AdsBannerObj` writes, and is divided by the height of
 * the facade's root rectangle. Areas enter a shared list when they wake, and `UpdateBannerArea`
 * refits the whole list when an area is enabled or the player's VIP or removed-ads flag changes.
 */
#include "ads/facade/ads_banner_area.h"

#include "ads/facade/ads_banner_obj.h"
#include "ads/facade/ads_manager.h"
#include "ads/settings/ads_settings.h"
#include "engine/core/slot.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"

namespace ads {
namespace {

constexpr float kSettleTime = 0.125f;  ///< Seconds.

bool UsesBanner() { return AdsManager::SettingsAds().useBanner != AdMediation::NONE; }

/// 0 while there is nothing to measure against.
float RootHeight() {
  engine::RectTransform* root = AdsManager::Instance() ? AdsManager::Instance()->ParentTransform() : nullptr;
  return root ? root->Size().y : 0;
}

}  // namespace

std::vector<engine::Ref<AdsBannerArea>>& AdsBannerArea::AdsBannerAreaList() {
  return engine::Slot<std::vector<engine::Ref<AdsBannerArea>>>();
}

engine::Routine AdsBannerArea::UpdateBannerArea() {
  if (!AdsManager::Instance() || !UsesBanner()) co_return;
  co_await engine::RealSeconds(kSettleTime);
  // Placeholders are switched before the second wait, which gives their `LateUpdate` time to
  // measure the banner before the areas read the result.
  for (AdsBannerObj* placeholder : engine::Scenes::FindComponents<AdsBannerObj>(engine::Search::All)) {
    placeholder->SetActive(!AdsManager::IsNotShowAds());
  }
  // Waits at least once, then for as long as a root exists but has no height yet. Without a root
  // the loop ends, and `Fit` does nothing.
  do {
    co_await engine::RealSeconds(kSettleTime);
  } while (AdsManager::Instance()->ParentTransform() && RootHeight() == 0);
  for (AdsBannerArea* area : AdsBannerAreaList()) area->Fit();
  if (AdsManager::IsNotShowAds()) AdsManager::DestroyBanner();
}

void AdsBannerArea::SetArea(float newAnchor, BannerPos bannerPos) {
  if (!UsesBanner()) return;
  if (!_rectTransform) return engine::LogError("{} AdsBannerArea rectTransform NULL", GetNode().Name());
  // Counted from the anchors saved in `Awake`, so repeated fits don't add up. With a share of
  // 0.05, a bottom banner lifts a lower anchor of 0 to 0.05, and a top banner lowers an upper
  // anchor of 1 to 0.95.
  _rectTransform->SetAnchors(_anchorMin + glm::vec2(0, bannerPos == BannerPos::BottomCenter ? newAnchor : 0),
                             _anchorMax - glm::vec2(0, bannerPos == BannerPos::TopCenter ? newAnchor : 0));
}

void AdsBannerArea::Fit() {
  const float height = RootHeight();
  // Leaves before `_fittedScreen` is set, so `Update` keeps trying on an area not fitted yet.
  if (height <= 0) return;
  _fittedScreen = engine::Screen::Size();
  const AdsSettings& settings = AdsManager::SettingsAds();
  SetArea(float(settings.customSafeBannerArea) / height,
          AdsManager::IsNotShowAds() ? BannerPos::None : settings.bannerPosition);
}

void AdsBannerArea::Describe(engine::Fields& fields) { fields.Add("rectTransform", _rectTransform); }

void AdsBannerArea::Awake() {
  if (!_rectTransform) _rectTransform = &engine::RectTransform::Of(GetNode());
  _anchorMin = _rectTransform->AnchorMin();
  _anchorMax = _rectTransform->AnchorMax();
  AdsBannerAreaList().push_back(this);
}

void AdsBannerArea::OnEnable() {
  Fit();  // At once too, or a new screen would be seen to jump.
  StartRoutine(UpdateBannerArea());
}

void AdsBannerArea::Update() {
  if (_fittedScreen != engine::Screen::Size()) Fit();
}

void AdsBannerArea::OnDestroy() { std::erase(AdsBannerAreaList(), this); }

void AdsBannerArea::StartService() { engine::StartSlot<std::vector<engine::Ref<AdsBannerArea>>>(); }

}  // namespace ads
