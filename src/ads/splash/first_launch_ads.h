#pragma once

#include <functional>

#include "ads/networks/admob/unit_load.h"
#include "ads/splash/splash_progress.h"
#include "engine/scene/routine.h"

namespace ads {

class AdmobInterstitial;
class AdmobMrec;

/// The splash's own two ads: the rectangle of the birth-year screen, and the interstitial before the game.
class FirstLaunchAds : public engine::Object {
 public:
  /// True until the interstitial has been shown on as many launches as the tunables ask for.
  static bool IsInterstitialDue();

  /// Takes the units that data has not named from `node`.
  void Prepare(engine::Node& node);

  // Up to three attempts of `timeOut` seconds, each with the next unit id. Only a refusal leads to another.
  engine::Routine IELoadMrec(float timeOut, SplashProgress progress);
  engine::Routine IELoadInterstitial(float timeOut, SplashProgress progress);

  bool HasMrec() const;
  void ShowMrec();
  void DestroyMrec();
  /// Ends when the ad is over, or at once if there is none.
  engine::Routine TryShowInterstitial();

  void Describe(engine::Fields& fields);

 private:
  /// Starts the load of the attempt with that index.
  using Attempt = std::function<engine::Routine(UnitLoad load, size_t index)>;

  engine::Routine TryThrice(std::string adName, std::string subject, float timeOut, SplashProgress progress,
                            Attempt attempt);

  engine::Ref<AdmobInterstitial> _interAd;
  engine::Ref<AdmobMrec> _mrecAd;
  AdEvent _lastAnswer = AdEvent::None;
};

}  // namespace ads
