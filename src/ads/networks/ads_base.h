#pragma once

#include "ads/networks/full_screen_format.h"
#include "engine/scene/component.h"

namespace ads {

/// The small banner, as each network offers it.
class IAdsBase {
 public:
  /// Sets the banner up and loads it, unless the player has no ads.
  virtual void BannerInit() = 0;
  virtual void BannerLoad() = 0;
  virtual void BannerShow() = 0;
  virtual void BannerHide() = 0;
  virtual void BannerDestroy() = 0;

 protected:
  ~IAdsBase() = default;
};

/// The adapter of one ad network: a component that owns one object for each of the network's formats.
class AdsBase : public engine::Component {
 public:
  virtual FullScreenFormat& Inter() = 0;
  virtual FullScreenFormat& Reward() = 0;
  virtual IAdsBase& Banner() = 0;
  /// For the kinds that the fallback chains ask of this network.
  virtual AdFormat& Format(AdType type) { return type == AdType::Reward ? Reward() : Inter(); }

  bool InterIsReady() { return Inter().IsReady(); }
  bool RewardIsReady() { return Reward().IsReady(); }

 protected:
  /// Sets up the interstitial and then the rewarded video, a moment apart so that their loads do not compete.
  void InitFormatsSoon() {
    constexpr float kInterAfter = 0.5f;  // Seconds.
    constexpr float kRewardAfter = 1;
    AdPause::CallLater(this, kInterAfter, [this] { Inter().Init(); });
    AdPause::CallLater(this, kRewardAfter, [this] { Reward().Init(); });
  }
};

}  // namespace ads
