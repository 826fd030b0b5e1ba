/*
 * Runs the game's first scene as one chain of routines. DOLoad starts the services, fixes the ad
 * time-out, loads the ads that are due and ends in IELoadGameScene, either directly or by way of
 * the birth-year screen. A year chosen or confirmed there replaces the running chain through
 * ContinueWith, and the new chain ends in IELoadGameScene too. The banner waits for OnDestroy,
 * after the splash's own ads.
 */
#include "ads/splash/ads_splash.h"

#include "ads/core/ad_pause.h"
#include "ads/facade/ads_manager.h"
#include "ads/sdk/admob_sdk.h"
#include "data/registry/system_language.h"
#include "data/save/data_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/attribution/att_helper.h"
#include "services/remote/firebase_remote.h"

namespace ads {
namespace {

using engine::RealSeconds;
using services::FirebaseManager;

// Seconds.
constexpr float kAdmobTimeOut = 2.5f;
constexpr float kBreath = 0.25f;
constexpr float kLastStepsTime = 0.5f;
constexpr float kPollInterval = 0.125f;

constexpr float kCountDownAfterTap = 0.65f;  ///< As a share of the first.

}  // namespace

void AdsSplash::Describe(engine::Fields& fields) {
  fields.Add("loadMode", _loadMode);
  fields.Add("loadSceneIndex", _loadSceneIndex);
  fields.Add("loadSceneName", _loadSceneName);
  fields.Add("timeOutLoadAd", _timeOutLoadAd);
  fields.Add("autoCloseTime", _autoCloseTime);
  fields.Add("splashScreen", _splashScreen);
  fields.Add("actionScreen", _actionScreen);
  _progress.Describe(fields);
  _birthYear.Describe(fields);
  _ads.Describe(fields);
}

// Start runs DOLoad, which relies on the ad units and widgets prepared here.
void AdsSplash::Awake() {
  engine::Time::SetScale(1);  // A restored backup comes here from the menu, which stands nearly still.
  data::FollowSystemLanguage();
  _ads.Prepare(GetNode());
  ShowBirthYear(false);
  _progress.SetProcess(0, 0);
  _progress.Say("Loading please wait...!");
  _birthYear.Prepare();
  // An accepted year restarts the countdown at the shorter length, 30 * 0.65 = 19.5 seconds by
  // default. A further tap gives 19.5 again, not a share of that.
  _birthYear.yearChosen.Subscribe(
      this, [this] { ContinueWith(IEAutoCloseAndLoadGame(_autoCloseTime * kCountDownAfterTap)); });
  _birthYear.confirmed.Subscribe(this, [this] { ContinueWith(IELoadGameScene()); });
}

void AdsSplash::OnDestroy() {
  // IELoadGameScene has DOInit leave the banner out, so it is started here, provided that there is
  // a manager.
  if (AdsManager::Instance()) AdsManager::InitBanner();
}

engine::Routine AdsSplash::DOLoad() {
  co_await StartServices();
  // Has to follow StartServices, which loads the user data and fetches the remote values.
  FixTimeOut();

  const bool hasAds = !AdsManager::IsNotShowAds();
  if (hasAds && BirthYearScreen::IsDue()) {
    co_await _ads.IELoadMrec(_timeOutLoadAd, _progress);  // Each attempt ends with a breath of its own.
  } else if (hasAds) {
    co_await RealSeconds(kBreath);
  }
  // AskForBirthYear loads the game scene itself, so DOLoad must end with it. If no rectangle could
  // be loaded, the screen is skipped and stays due for a later launch.
  if (_ads.HasMrec()) co_return co_await AskForBirthYear();

  if (hasAds && FirstLaunchAds::IsInterstitialDue()) {
    co_await _ads.IELoadInterstitial(_timeOutLoadAd, _progress);
  } else {
    // With no interstitial to load, the splash still waits half the time-out: 3.4 seconds for 6.8,
    // or 6.8 where FixTimeOut has doubled it.
    _progress.SetProcess(splash_bar::kInterstitialLoaded, _timeOutLoadAd / 2);
    co_await RealSeconds(_timeOutLoadAd / 2);
  }
  co_await IELoadGameScene();
}

engine::Routine AdsSplash::StartServices() {
  _progress.SetProcess(splash_bar::kServicesStarted, _timeOutLoadAd);
  _progress.Say("Data manager initialize...");
  AdsManager::Log("Data manager initialize....");
  co_await data::DataManager::DOLoad();
  Announce("Checking ATT...");
  co_await services::ATTHelper::DOCheckATT();
  Announce("Admob initialize...");
  co_await StartAdmob();
  Announce("Firebase Manager initialize...");
  co_await services::FirebaseRemote::Init();
  Announce("Firebase manager getting remote config...");
  co_await services::FirebaseRemote::Get();
}

engine::Routine AdsSplash::StartAdmob() {
  // Set before the call, since an answer that came during Initialize would otherwise be
  // overwritten and cost the full 2.5 seconds.
  _isAdmobStarting = true;
  Admob().Initialize({}, engine::WhileAlive(this, [this](const std::string& status) {
                       _isAdmobStarting = false;
                       AdsManager::Log("AD SPLASH Initialize: DONE {}", status);
                     }));
  // Looks once a frame. Silence is no error: the splash goes on, and a later answer only clears
  // the flag and is logged.
  for (const Stopwatch watch; _isAdmobStarting && watch.Seconds() < kAdmobTimeOut;) co_await engine::NextFrame();
}

/// The very first ad is worth twice the wait.
void AdsSplash::FixTimeOut() {
  // A tuned value of 0 or less keeps the scene's own. The doubling comes last, so a tuned 5 gives
  // 10 seconds. It changes the field in place, so this is to run once per splash.
  if (const float tuned = AdsManager::GameConfig().timeToWaitOpenAd; tuned > 0) _timeOutLoadAd = tuned;
  if (AdsManager::UserData().AdInterstitial() == 0) _timeOutLoadAd *= 2;
}

engine::Routine AdsSplash::AskForBirthYear() {
  ShowBirthYear(true);
  // The screen's ads come with it, before any wait: a year tapped at once stops every routine of the splash.
  StartRoutine(_ads.IELoadInterstitial(_timeOutLoadAd, _progress));
  _ads.ShowMrec();
  FirebaseManager::LogEvent("year_confirm_show");
  co_await RealSeconds(kBreath);
  co_await IEAutoCloseAndLoadGame(_autoCloseTime);
}

engine::Routine AdsSplash::IEAutoCloseAndLoadGame(float autoCloseTime) {
  co_await _birthYear.CountDown(autoCloseTime, _progress);
  co_await IELoadGameScene();
}

engine::Routine AdsSplash::IELoadGameScene() {
  _ads.DestroyMrec();
  AdsManager::Log("DOLoadGameScene");
  ShowBirthYear(false);
  _progress.SetProcess(splash_bar::kNetworksStarted, kLastStepsTime);
  _progress.Say("Ads manager init...");
  FirebaseManager::LogEvent("ad_manganger_init");
  co_await AdsManager::DOInit(/*initBanner=*/false);
  co_await engine::EndOfFrame();

  _progress.SetProcess(splash_bar::kSceneLoaded, kLastStepsTime);
  _progress.Say("Loading game scene...");
  FirebaseManager::LogEvent("load_scene_game");
  const std::string scene = _loadSceneName.empty() ? engine::Scenes::NameAt(_loadSceneIndex) : _loadSceneName;
  const std::shared_ptr<engine::SceneLoad> load = engine::Scenes::LoadAsync(scene, _loadMode);
  // Without a scene to go to, the splash stays up with this message and its routine ends.
  if (!load) {
    _progress.Say("GAME SCENE - Couldn't be loaded!");
    co_return engine::LogError("AD SPLASH The next scene is missing from the scene list, Settings/Scenes");
  }
  // The scene is held back so that it does not start beneath the interstitial. The loop therefore
  // waits for the held level, not for IsDone.
  load->SetAllowActivation(false);
  while (load->Progress() < engine::SceneLoad::kHeldProgress) co_await RealSeconds(kPollInterval);

  co_await _ads.TryShowInterstitial();
  _progress.SetProcess(splash_bar::kSceneActive, kLastStepsTime);
  _progress.Say("Active game scene...");
  load->SetAllowActivation(true);
  AdsManager::PauseApp(false);
  while (!load->IsDone()) co_await RealSeconds(kPollInterval);
  engine::Scenes::SetActive(scene);
}

void AdsSplash::ContinueWith(engine::Routine routine) {
  // Stopping comes first, or the new routine would be stopped as well. It also ends the old
  // countdown, which would otherwise load the game scene a second time.
  StopAllRoutines();
  StartRoutine(std::move(routine));
}

void AdsSplash::ShowBirthYear(bool isShown) {
  _splashScreen->SetActive(!isShown);
  _actionScreen->SetActive(isShown);
}

void AdsSplash::Announce(std::string_view step) const {
  // The step serves both as the key of the localised status text and as the log line.
  _progress.Say(step);
  AdsManager::Log("{}", step);
}

}  // namespace ads
