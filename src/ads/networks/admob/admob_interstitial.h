#pragma once

#include <memory>

#include "ads/core/ad_pause.h"
#include "ads/core/ad_status.h"
#include "ads/networks/admob/unit_load.h"
#include "ads/sdk/admob_sdk.h"
#include "engine/scene/component.h"

namespace ads {

/// An interstitial outside the facade's chains, for whoever loads and shows it step by step, as the splash does.
class AdmobInterstitial : public engine::Component {
 public:
  /// If an ad is waiting already, shows that one instead.
  engine::Routine LoadAd(UnitLoad load);
  /// Ends when the ad has been closed or has failed. `autoReload` starts a load if there is no ad to show.
  engine::Routine ShowAd(AdRequest request, float delayShow = 0, bool autoReload = false);
  void DestroyAd() { _ad.reset(); }

  AdEvent Status() const { return _status.Get(); }
  bool IsCanShowAd() const { return _ad && _ad->CanShowAd(); }

  void Describe(engine::Fields& fields) override { fields.Add("adType", _status.type); }
  void OnDestroy() override;

 private:
  void SetNames(const std::string& placement, const std::string& item);
  void OnLoadAnswer(std::unique_ptr<AdmobAd> ad, const std::string& error);
  void Attach(AdmobAd& ad);
  void EndShow(AdEvent status);

  AdStatus _status{AdType::AppOpen, AdMediation::ADMOB};
  std::unique_ptr<AdmobAd> _ad;
  std::unique_ptr<AdmobAd> _shown;  ///< Kept apart, so that a late load cannot replace the ad that is on the screen.
  UnitLoad _load;                   ///< The last that was asked of the SDK.
  Stopwatch _sinceRequest;
  AdCallback _showResult;
};

}  // namespace ads
