#pragma once

#include "ads/networks/ads_base.h"
#include "ads/networks/max/max_banner.h"
#include "ads/networks/max/max_format.h"
#include "ads/networks/max/max_mrec.h"

namespace ads {

/// The preference that holds 1 if the player has consented to personalised ads.
inline constexpr char kConsentKey[] = "consentIsOn";

/// The adapter of AppLovin MAX, which has one unit id for each format.
class MaxHelper : public AdsBase {
 public:
  /// Starts the SDK. The full-screen formats load once it has answered.
  void Init(bool isDebug);

  FullScreenFormat& Inter() override { return _inter; }
  FullScreenFormat& Reward() override { return _reward; }
  IAdsBase& Banner() override { return _banner; }

  void MrecShow() { _mrec.Show(); }
  void MrecHide() { _mrec.Hide(); }
  AdEvent StatusRectangle() const { return _mrec.Status(); }

 private:
  void TakeSettings();

  MaxFormat _inter{AdType::Inter};
  MaxFormat _reward{AdType::Reward};
  MaxBanner _banner;
  MaxMrec _mrec;
};

}  // namespace ads
