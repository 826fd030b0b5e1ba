#pragma once

#include <memory>

#include "ads/core/ad_status.h"
#include "ads/sdk/admob_sdk.h"
#include "engine/scene/component.h"

namespace ads {

/// The ad that greets a returning player. It is loaded only when it is asked for.
class AdmobAppOpen : public engine::Component {
 public:
  /// Ends when the ad is on the screen, or none is to be had. The callback hears `Show` and then `Close` or
  /// `ShowFailed`; or one of `ShowNotAvailable`, `LoadNotAvaiable` and `LoadTimeOut`.
  engine::Routine WaitUntilShow(AdRequest request, float timeOut);
  engine::Routine DOInitAd();
  void DOLoadAd();
  engine::Routine IEShowAd(AdRequest request);

  AdEvent Status() const { return _status.Get(); }
  bool IsReady() const { return _openAd && _openAd->CanShowAd(); }

 private:
  void Accept(const AdRequest& request);
  void OnLoadAnswer(std::unique_ptr<AdmobAd> ad, const std::string& error);
  void Attach(AdmobAd& ad);
  void EndShow(AdEvent status);

  AdStatus _status{AdType::AppOpen, AdMediation::ADMOB};
  std::unique_ptr<AdmobAd> _openAd;
  std::unique_ptr<AdmobAd> _shown;  ///< Kept apart, so that a late load cannot replace the ad that is on the screen.
  AdCallback _onResult;
};

}  // namespace ads
