#pragma once

#include "ads/core/ad_status.h"
#include "ads/networks/ad_format.h"
#include "ads/networks/reload_budget.h"
#include "engine/scene/routine.h"

namespace ads {

/// The status machine of an interstitial, a rewarded video or a rewarded interstitial, on any network:
///
///     LoadRequest -> LoadAvaiable -> Show -> ShowSuccess -> Close -> LoadRequest
///
/// A subclass talks to its network, and passes what it hears to the handlers.
class FullScreenFormat : public AdFormat, public engine::Object {
 public:
  bool IsInit() const override { return _isInit; }
  bool IsLoading() const override { return _status.Is(AdEvent::LoadRequest); }
  void Show(AdRequest request) override { engine::StartRoutine(this, Serve(std::move(request))); }
  virtual void Load() = 0;

  AdEvent Status() const { return _status.Get(); }
  void SetReloadMax(int retries) { _reloads.max = retries; }

  void OnReady();
  void OnLoadFailed();
  void OnShowFailed();
  void OnShowSuscess();
  void OnClose();

 protected:
  FullScreenFormat(AdType type, AdMediation mediation);

  /// Puts the ad that is ready on the screen.
  virtual void Display() = 0;
  /// The status, and the answer, of a request that finds no ad.
  virtual AdEvent NotReadyEvent() const { return AdEvent::ShowNotAvailable; }
  /// "Inter", "Reward" or "RewardInter", as log lines have it.
  const char* Name() const;
  std::string Tag() const;

  AdStatus _status;
  ReloadBudget _reloads;
  bool _isInit = false;

 private:
  engine::Routine Serve(AdRequest request);
  engine::Routine ShowStep(AdCallback callback);
  void Resume();

  AdCallback _pending;
  bool _isShowing = false;  ///< From the show step until the ad has closed or failed.
};

}  // namespace ads
