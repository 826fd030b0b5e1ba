/*
 * Loads and shows the two ads of the first launches. Each load puts its unit ids in order and
 * hands TryThrice a function that starts one attempt. The ad's callback leaves its outcome in
 * _lastAnswer, from which TryThrice decides whether to go on. Both loads and the show share that
 * field, so they should not overlap. Prepare has to run before the rest, which uses both ad units
 * unchecked.
 */
#include "ads/splash/first_launch_ads.h"

#include "ads/core/ads_state.h"
#include "ads/core/log_text.h"
#include "ads/facade/ads_manager.h"
#include "ads/networks/admob/admob_interstitial.h"
#include "ads/networks/admob/admob_mrec.h"
#include "ads/settings/ads_settings.h"
#include "data/save/game_config.h"
#include "engine/storage/preferences.h"

namespace ads {
namespace {

using engine::Preferences;

// The value under this key is the number of successful shows, not a flag.
constexpr char kShownKey[] = "isShowInterstitial";
constexpr char kPlacement[] = "ftue_open";

// Seconds.
constexpr float kPauseAfterLoad = 0.25f;
constexpr float kPauseAfterShow = 0.125f;

struct AttemptNames {
  const char* item;
  const char* statusEnding;
};

// One row per attempt, in order. The number of rows is also the number of attempts.
constexpr AttemptNames kAttempts[] = {
    {"ftue_open_high", ""},
    {"ftue_open_medium", " again"},
    {"ftue_open_all", " again and again"},
};

/// Puts the id from the remote configuration, if there is one, before the built-in ones. Says which comes first.
std::string PreferRemote(AdUnitId::List& ids, const std::string& remoteId) {
  // This changes the list in the settings itself, hence the comparison: ids a, b with remote r
  // become r, a, b, and a second call leaves them so.
  if (!remoteId.empty() && AdUnitId::First(ids) != remoteId) ids.insert(ids.begin(), remoteId);
  return (remoteId.empty() ? "BUILD-IN " : "REMOTE ") + AdUnitId::First(ids).value_or("");
}

}  // namespace

bool FirstLaunchAds::IsInterstitialDue() {
  // With a tunable of 2 the ad is due at counts 0 and 1. A tunable of 0 turns it off.
  return Preferences::GetInt(kShownKey) < AdsManager::GameConfig().adShowInterFTUE;
}

void FirstLaunchAds::Prepare(engine::Node& node) {
  if (!_interAd) _interAd = &node.RequireComponent<AdmobInterstitial>();
  if (!_mrecAd) _mrecAd = &node.RequireComponent<AdmobMrec>();
}

// Not a coroutine itself: all but the attempts happens at the call, before the returned routine is
// awaited.
engine::Routine FirstLaunchAds::IELoadMrec(float timeOut, SplashProgress progress) {
  AdUnitId::List& ids = AdsManager::SettingsAds().AdmobUnits().mrecOpenIds;
  const std::string first = PreferRemote(ids, AdsManager::GameConfig().adMrecOpenUnitId);
  AdsManager::LogWarning("Mrec is start loading timeOut: {:.1f} --> {}", timeOut, first);
  progress.SetProcess(splash_bar::kRectangleLoaded, timeOut);
  AdsState::Get().IsShowBannerRectangleRequest = false;
  _mrecAd->InitAd(ids);
  return TryThrice("Mrec", "resource", timeOut, progress,
                   [this](UnitLoad load, size_t) { return _mrecAd->IELoadAd(std::move(load)); });
}

engine::Routine FirstLaunchAds::IELoadInterstitial(float timeOut, SplashProgress progress) {
  AdUnitId::List& ids = AdsManager::SettingsAds().AdmobUnits().interOpenIds;
  const std::string first = PreferRemote(ids, AdsManager::GameConfig().adInterOpenUnitId);
  AdsManager::LogWarning("Interstitial start loading with timeOut: {:.1f} --> {}", timeOut, first);
  progress.SetProcess(splash_bar::kInterstitialLoaded, timeOut);
  return TryThrice("Interstitial", "open world", timeOut, progress, [this, ids](UnitLoad load, size_t index) {
    // Wraps around a short list: two ids are tried as first, second, first. Of four ids the last
    // is not reached in three attempts. With no ids at all, adUnitId keeps its default.
    if (!ids.empty()) load.adUnitId = ids[index % ids.size()];
    return _interAd->LoadAd(std::move(load));
  });
}

// The parameters are taken by value because the coroutine goes on after the caller's own variables
// are gone.
engine::Routine FirstLaunchAds::TryThrice(std::string adName, std::string subject, float timeOut,
                                          SplashProgress progress, Attempt attempt) {
  UnitLoad load{.placement = kPlacement, .timeOut = timeOut};
  load.result = engine::WhileAlive(this, [this, adName](AdEvent event, AdType) {
    _lastAnswer = event;
    AdsManager::LogWarning("{} is {}...", adName, engine::ToUpper(EnumName(event)));
  });
  for (size_t index = 0; index < std::size(kAttempts); ++index) {
    // The finished sentence is the localisation key, for example "Checking... resource data
    // again..." on the rectangle's second attempt, so a change of wording here changes the key.
    progress.Say(fmt::format("Checking... {} data{}...", subject, kAttempts[index].statusEnding));
    load.item = kAttempts[index].item;
    // Cleared for each attempt, or an earlier refusal would be read as this one's answer.
    _lastAnswer = AdEvent::None;
    co_await attempt(load, index);
    co_await engine::RealSeconds(kPauseAfterLoad);
    // Success ends the loop, and so does silence, which leaves None.
    if (_lastAnswer != AdEvent::LoadNotAvaiable) break;
  }
}

bool FirstLaunchAds::HasMrec() const { return _mrecAd->IsCanShowAd(); }

void FirstLaunchAds::ShowMrec() { _mrecAd->ShowAd(); }

void FirstLaunchAds::DestroyMrec() { _mrecAd->DestroyAd(); }

engine::Routine FirstLaunchAds::TryShowInterstitial() {
  AdsManager::LogWarning("Interstitial try show IsCanShowAd {}", Spelled(_interAd->IsCanShowAd()));
  if (!_interAd->IsCanShowAd()) co_return;
  _lastAnswer = AdEvent::None;
  AdRequest request{nullptr, kPlacement, "ftue_try_show"};
  request.callback = engine::WhileAlive(this, [this](AdEvent event, AdType) {
    _lastAnswer = event;
    // Only a successful show counts, so after a failed one the interstitial is still due on the
    // next launch.
    if (event != AdEvent::ShowSuccess) return;
    Preferences::SetInt(kShownKey, Preferences::GetInt(kShownKey) + 1);
    Preferences::Flush();
  });
  co_await _interAd->ShowAd(request);
  co_await engine::RealSeconds(kPauseAfterShow);
  AdsManager::LogWarning("Interstitial timeOut --> try show: {}", EnumName(_lastAnswer));
}

void FirstLaunchAds::Describe(engine::Fields& fields) {
  fields.Add("interAd", _interAd);
  fields.Add("mrecAd", _mrecAd);
}

}  // namespace ads
