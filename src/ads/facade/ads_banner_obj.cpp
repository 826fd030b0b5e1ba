/*
 * Sizes the banner's placeholder from its parent and publishes the height in
 * `customSafeBannerArea`, where `AdsBannerArea` picks it up. The work is done again only when the
 * parent's size changes.
 */
#include "ads/facade/ads_banner_obj.h"

#include "ads/facade/ads_manager.h"
#include "ads/settings/ads_settings.h"
#include "engine/ui/layout/aspect_ratio_fitter.h"

namespace ads {

void AdsBannerObj::Describe(engine::Fields& fields) {
  fields.Add("parent", _parent);
  fields.Add("defaultScreenWidth", _defaultScreenWidth);
  fields.Add("defaultAspectRatio", _defaultAspectRatio);
  fields.Add("isDebug", _isDebug);
}

void AdsBannerObj::LateUpdate() {
  if (!_parent && GetNode().Parent() && GetComponent<engine::AspectRatioFitter>()) {
    _parent = GetNode().Parent()->GetComponent<engine::RectTransform>();
  }
  if (!_parent || _parent->Size() == _parentSizeDelta) return;

  _parentSizeDelta = _parent->Size();
  // The shorter side makes the result the same in portrait and landscape: a parent of 720 by 1280
  // gives 720 / 6.8, about 105.9, and the shared setting is cut to 105.
  const float width = std::min(_parentSizeDelta.x, _parentSizeDelta.y);
  const float height = width / _defaultAspectRatio;
  engine::RectTransform::Of(GetNode()).SetSize({width, height});
  AdsManager::SettingsAds().customSafeBannerArea = int(height);
  if (_isDebug) {
    engine::Log("customSafeBannerArea Changed: {} aspectRatio: {:.3f}", int(height), width / _defaultScreenWidth);
  }
}

}  // namespace ads
