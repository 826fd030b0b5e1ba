/*
 * Declares a banner that owns at most one view and carries its own reload budget and unit rotation
 * from one load to the next.
 */
#pragma once

#include <memory>

#include "ads/networks/admob/unit_rotation.h"
#include "ads/networks/ads_base.h"
#include "ads/sdk/admob_sdk.h"

namespace ads {

// Only declared here, because the helper's header includes this one.
class AdmobHelper;

/// AdMob's small banner. Each load makes a new view.
class AdmobBanner : public IAdsBase, public engine::Object {
 public:
  // The helper holds the banner as a member and passes itself while still being constructed, so
  // the reference is only stored.
  explicit AdmobBanner(AdmobHelper& adapter) : _adapter(adapter) {}

  void SetReloadMax(int retries) { _reloads.max = retries; }
  void Describe(engine::Fields& fields) { fields.Add("useCollapsible", _useCollapsible); }

  void BannerInit() override;
  void BannerLoad() override;
  void BannerShow() override;
  void BannerHide() override;
  void BannerDestroy() override { _view.reset(); }

 private:
  void CreateView();
  void OnBannerAdLoaded();
  void OnBannerAdLoadFailed(const std::string& error);

  AdmobHelper& _adapter;
  AdStatus _status{AdType::Banner, AdMediation::ADMOB};
  ReloadBudget _reloads;
  UnitRotation _units;
  std::string _unitId;
  // Null before the first load and after `BannerDestroy`, which `BannerShow` takes as a call to
  // start over.
  std::unique_ptr<AdmobBannerView> _view;
  bool _useCollapsible = false;
};

}  // namespace ads
