#pragma once

#include <string>

#include "ads/splash/birth_year_screen.h"
#include "ads/splash/first_launch_ads.h"
#include "ads/splash/splash_progress.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace ads {

/// The game's first scene. It loads the saved data, starts the services, shows the ads of the first launches, starts
/// the ad networks and hands over to the next scene. No step waits for an outside answer for more than its time-out.
class AdsSplash : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void Start() override { StartRoutine(DOLoad()); }
  void OnDestroy() override;

 private:
  engine::Routine DOLoad();
  engine::Routine StartServices();
  engine::Routine StartAdmob();
  void FixTimeOut();
  engine::Routine AskForBirthYear();
  engine::Routine IEAutoCloseAndLoadGame(float autoCloseTime);
  engine::Routine IELoadGameScene();
  /// Drops whatever the splash is doing, and goes on with `routine`.
  void ContinueWith(engine::Routine routine);
  void ShowBirthYear(bool isShown);
  void Announce(std::string_view step) const;

  engine::LoadSceneMode _loadMode = engine::LoadSceneMode::Single;
  int _loadSceneIndex = 1;
  std::string _loadSceneName;   ///< Wins over the index, unless it is empty.
  float _timeOutLoadAd = 6.8f;  ///< Seconds for each wait for an ad.
  float _autoCloseTime = 30;    ///< Seconds for which the birth-year screen waits.
  engine::Ref<engine::Node> _splashScreen;
  engine::Ref<engine::Node> _actionScreen;

  SplashProgress _progress;
  BirthYearScreen _birthYear;
  FirstLaunchAds _ads;
  bool _isAdmobStarting = false;
};

}  // namespace ads
