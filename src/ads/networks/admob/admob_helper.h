#pragma once

#include <functional>

#include "ads/networks/admob/admob_banner.h"
#include "ads/networks/admob/admob_format.h"
#include "ads/networks/ads_base.h"

namespace ads {

class AdmobAppOpen;
class AdmobMrec;
class AdmobMrecInter;

/// The adapter of Google Mobile Ads. The rectangles and the app-open ad are components of their own; where one is
/// missing, so is its format.
class AdmobHelper : public AdsBase {
 public:
  /// Starts the SDK, unless it runs, and calls `onInitDone` when it has answered or has taken too long.
  engine::Routine DOInit(std::function<void()> onInitDone, bool loadOnInitDone, bool disableMediation);
  bool IsInit() const { return _isInit; }
  /// Sets up that one format as soon as the SDK runs, which it starts without its mediation.
  void StartFormat(AdType type);

  FullScreenFormat& Inter() override { return _inter; }
  FullScreenFormat& Reward() override { return _reward; }
  FullScreenFormat& RewardInter() { return _rewardInter; }
  IAdsBase& Banner() override { return _banner; }
  AdFormat& Format(AdType type) override;

  void MrecShow(BannerPos position, glm::ivec2 offset);
  void MrecHide();
  /// Ends when the ad is on the screen, or none is to be had.
  engine::Routine IEShowAppOpen(AdRequest request);

  void Describe(engine::Fields& fields) override;

 private:
  /// Offers the full-screen rectangle to the fallback chains.
  struct MrecInterFormat final : AdFormat {
    void Init() override;
    bool IsInit() const override { return isInit; }
    bool IsLoading() const override;
    bool IsReady() const override;
    void Show(AdRequest request) override;

    engine::Ref<AdmobMrecInter> unit;
    bool isInit = false;
  };

  void StartSdk(bool loadOnInitDone, bool disableMediation);

  bool _isInit = false;
  AdmobFormat _inter{*this, AdType::Inter};
  AdmobFormat _reward{*this, AdType::Reward};
  AdmobFormat _rewardInter{*this, AdType::InterReward};
  AdmobBanner _banner{*this};
  MrecInterFormat _mrecInter;
  engine::Ref<AdmobMrec> _mRec;
  engine::Ref<AdmobAppOpen> _appOpen;
};

}  // namespace ads
