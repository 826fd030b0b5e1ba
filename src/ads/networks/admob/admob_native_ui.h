#pragma once

#include <functional>

#include "ads/core/ad_types.h"
#include "engine/scene/component.h"

namespace ads {

/// The native ad, which the game does not have: every load is given up.
class AdmobNativeUI : public engine::Component {
 public:
  engine::Routine IELoadAd(std::function<void(AdType, AdEvent)> result) {
    if (result) result(AdType::Native, AdEvent::Cancel);
    co_await engine::NextFrame();
  }
  void LoadAd() {}
  void ShowAd() {}
  void CancelReloadAd() {}
  void DestroyAd() {}
};

}  // namespace ads
