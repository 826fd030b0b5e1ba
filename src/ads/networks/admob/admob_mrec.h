#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/core/ad_pause.h"
#include "ads/core/ad_status.h"
#include "ads/networks/admob/unit_load.h"
#include "ads/networks/admob/unit_rotation.h"
#include "ads/sdk/admob_sdk.h"
#include "engine/scene/component.h"

namespace ads {

/// One medium rectangle. A failed load is not retried; the next one takes the next unit id.
class AdmobMrec : public engine::Component {
 public:
  /// Hands the unit its ids, unless the player has no ads.
  void InitAd(std::vector<std::string> unitIds);
  /// The offset is in points, to the right and up.
  void SetPlace(BannerPos position, glm::ivec2 offset);
  /// Without a unit id of its own, the load takes one from the list. The ad shows when it comes, if it is wanted then.
  engine::Routine IELoadAd(UnitLoad load);
  void ShowAd();
  void HideAd();
  void DestroyAd() { _ad.reset(); }

  AdEvent Status() const { return _status.Get(); }
  bool IsCanShowAd() const { return _isReady && _ad; }

  void Describe(engine::Fields& fields) override;
  void OnDestroy() override { DestroyAd(); }

 protected:
  virtual bool IsWanted() const;

  AdStatus _status{AdType::Mrec, AdMediation::ADMOB};

 private:
  /// The outcome of a load that need not, or cannot, ask the SDK; else `None`.
  AdEvent PrepareLoad(const std::string& adUnitId);
  void Request();
  void Place();
  void OnLoaded();
  void OnLoadFailed(const std::string& error);

  BannerPos _adPosition = BannerPos::TopCenter;
  glm::vec2 _adPositionOffset{0};
  UnitRotation _units;
  std::unique_ptr<AdmobBannerView> _ad;
  bool _isReady = false;
  UnitLoad _load;  ///< The last that was asked of the SDK.
  Stopwatch _sinceRequest;
};

}  // namespace ads
