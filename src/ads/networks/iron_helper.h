#pragma once

#include <string>

#include "ads/networks/ads_base.h"

namespace ads {

/// The adapter of ironSource, which is not connected: it never has an ad, and its banner only logs.
class IronHelper : public AdsBase, public IAdsBase {
 public:
  void Init();

  FullScreenFormat& Inter() override { return _inter; }
  FullScreenFormat& Reward() override { return _reward; }
  IAdsBase& Banner() override { return *this; }

  void BannerInit() override;
  void BannerLoad() override;
  void BannerShow() override { LogBanner("BannerShow"); }
  void BannerHide() override { LogBanner("BannerHide"); }
  void BannerDestroy() override;
  /// Destroys the banner, and sets it up again at `position` a moment later.
  void BannerPosition(BannerPos position);
  bool BannerIsInit() const { return _bannerIsInit; }

  void OnBannerAdLoaded();
  void OnBannerAdLoadFailed();
  void OnBannerAdShowSuccess() { _bannerStatus.Set(AdEvent::ShowSuccess); }

 private:
  class InertFormat : public FullScreenFormat {
   public:
    explicit InertFormat(AdType type) : FullScreenFormat(type, AdMediation::IRON) {}

    void Init() override {}
    void Load() override {}
    bool IsReady() const override { return false; }
    void Show(AdRequest request) override { Answer(request.callback, AdEvent::ShowFailed, _status.type); }

   private:
    void Display() override {}
  };

  void LogBanner(std::string_view operation, std::string_view remark = {}) const;

  InertFormat _inter{AdType::Inter};
  InertFormat _reward{AdType::Reward};
  AdStatus _bannerStatus{AdType::Banner, AdMediation::IRON};
  std::string _appKey = "UnSupport";
  bool _bannerIsInit = true;
  bool _tryLoadBanner = false;  ///< The one reload has been used.
};

}  // namespace ads
