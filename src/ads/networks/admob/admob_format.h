#pragma once

#include <memory>

#include "ads/networks/admob/unit_rotation.h"
#include "ads/networks/full_screen_format.h"
#include "ads/sdk/admob_sdk.h"

namespace ads {

class AdmobHelper;

/// AdMob's interstitial, rewarded video or rewarded interstitial.
class AdmobFormat : public FullScreenFormat {
 public:
  AdmobFormat(AdmobHelper& adapter, AdType type);

  void Init() override;
  void Load() override;
  bool IsReady() const override { return _ad && _ad->CanShowAd(); }

 private:
  void Display() override;
  AdEvent NotReadyEvent() const override;
  void Request();
  void OnLoadAnswer(std::unique_ptr<AdmobAd> ad, const std::string& error);
  void OnRewardEarned(const AdReward& reward);
  void LogLoadError(const std::string& error) const;
  void LogShowError(const std::string& error) const;

  AdmobHelper& _adapter;
  UnitRotation _units;
  std::string _unitId;
  std::unique_ptr<AdmobAd> _ad;
  std::unique_ptr<AdmobAd> _shown;  ///< Kept apart, so that a load cannot replace the ad that is on the screen.
};

}  // namespace ads
