/*
 * Declares the MAX banner adapter, which takes its unit id and load status from its own fields.
 */
#pragma once

#include <string>

#include "ads/networks/ads_base.h"

namespace ads {

class MaxBanner : public IAdsBase, public engine::Object {
 public:
  void SetUnitId(std::string_view id) { _unitId = id; }

  void BannerInit() override;
  void BannerLoad() override;
  void BannerShow() override;
  void BannerHide() override;
  void BannerDestroy() override;

 private:
  void OnBannerAdLoadedEvent();
  void OnBannerAdLoadFailedEvent();

  AdStatus _status{AdType::Banner, AdMediation::MAX};
  // One retry: with the default step of 5, the first delay is (0 + 1) * 5 = 5 seconds.
  ReloadBudget _reloads{.max = 1};
  std::string _unitId;
  bool _isInit = false;
};

}  // namespace ads
