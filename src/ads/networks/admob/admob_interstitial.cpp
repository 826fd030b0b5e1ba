/*
 * Loads one AdMob interstitial at a time and puts it on the screen, both as routines that poll
 * once per frame. A load ends when the SDK's answer moves the status on from `LoadRequest` or when
 * its time-out passes. A show moves the ad from `_ad` to `_shown`, pauses the app and waits until
 * an ad event empties `_shown`. The status is the link between the SDK's callbacks and the waiting
 * routines, so each step must set it before it answers the caller.
 */
#include "ads/networks/admob/admob_interstitial.h"

#include "ads/context/ads_context.h"
#include "ads/core/log_text.h"
#include "ads/networks/ad_revenue.h"
#include "ads/networks/admob/unit_rotation.h"

namespace ads {
namespace {

constexpr char kTag[] = "ADMOB INTER ";
// Seconds.
constexpr float kWaitingAdDelay = 0.25f;
constexpr float kReloadTimeOut = 8.6f;

}  // namespace

engine::Routine AdmobInterstitial::LoadAd(UnitLoad load) {
  AdsContext::Log("{}InterstitialAd Init", kTag);
  SetNames(load.placement, load.item);
  // `_status` keeps the id as it was given, and the last one if this is empty; `load.adUnitId`
  // becomes the one to ask for, which with test ids on is not empty even for an empty input.
  if (!load.adUnitId.empty()) _status.unitId = load.adUnitId;
  load.adUnitId = AdmobUnitId(AdType::Inter, load.adUnitId);
  if (load.adUnitId.empty()) {
    engine::LogError("{}load FAILED: UnitId NULL or Empty --> RETURN!!!", kTag);
    co_return Answer(load.result, AdEvent::LoadNotAvaiable, _status.type);
  }

  AdsContext::Log("{}AdRequest: {}{} timeOut: {}", kTag, load.adUnitId, TestIdsRemark(), load.timeOut);
  _status.Set(AdEvent::LoadRequest);
  if (IsCanShowAd()) {
    _status.Set(AdEvent::LoadAvaiable);
    const AdRequest request{load.result, load.placement, load.item};
    co_return co_await ShowAd(request, kWaitingAdDelay);
  }

  // What is left here is at most an ad that can no longer be shown.
  DestroyAd();
  _load = std::move(load);
  _sinceRequest = {};
  Admob().Load(AdType::Inter, _load.adUnitId,
               engine::WhileAlive(this, std::bind_front(&AdmobInterstitial::OnLoadAnswer, this)));
  while (_status.Is(AdEvent::LoadRequest) && _sinceRequest.Seconds() < _load.timeOut) co_await engine::NextFrame();
  // Another status means that `OnLoadAnswer` has already answered the caller.
  if (!_status.Is(AdEvent::LoadRequest)) co_return;
  _status.Set(AdEvent::LoadTimeOut);
  engine::LogError("{}AdRequest: TIME OUT in {:.2f}", kTag, _sinceRequest.Seconds());
  AnswerOnce(_load.result, AdEvent::LoadTimeOut, _status.type);
}

// May come after the time-out: the ad is then still kept and the status becomes `LoadAvaiable`, so
// the next `LoadAd` shows it without a request.
void AdmobInterstitial::OnLoadAnswer(std::unique_ptr<AdmobAd> ad, const std::string& error) {
  const std::string timing = fmt::format("in {:.2f}/{:.2f}", _sinceRequest.Seconds(), _load.timeOut);
  if (ad) {
    _ad = std::move(ad);
    _status.Set(AdEvent::LoadAvaiable);
    AdsContext::Log("{}AdRequest: {} {} isCanShowAd: {}", kTag, EnumName(Status()), timing, Spelled(IsCanShowAd()));
  } else {
    engine::LogError("{}AdRequest loaded: ERROR: {} {} {}", kTag, error.empty() ? "Unknown Error" : error,
                     _load.adUnitId, timing);
    _status.Set(AdEvent::LoadNotAvaiable);
  }
  AnswerOnce(_load.result, Status(), _status.type);
}

engine::Routine AdmobInterstitial::ShowAd(AdRequest request, float delayShow, bool autoReload) {
  if (!IsCanShowAd() || _shown) {
    if (autoReload) StartRoutine(LoadAd({nullptr, _status.unitId, request.placement, request.item, kReloadTimeOut}));
    co_return Answer(request.callback, AdEvent::ShowNotAvailable, _status.type);
  }
  SetNames(request.placement, request.item);
  _status.Set(AdEvent::Show);
  _showResult = std::move(request.callback);
  // This empties `_ad`, so `IsCanShowAd` turns false and a load can fill it during the show.
  _shown = std::move(_ad);
  Attach(*_shown);
  if (delayShow > 0) co_await engine::RealSeconds(delayShow);
  AdsContext::PauseApp(true);
  _shown->Show();
  while (_shown) co_await engine::NextFrame();
}

void AdmobInterstitial::Attach(AdmobAd& ad) {
  ad.opened.Subscribe(this, [this] {
    _status.Set(AdEvent::ShowSuccess);
    AnswerOnce(_showResult, AdEvent::ShowSuccess, _status.type);
  });
  // A close is not reported to the callback; the caller notices it by the end of `ShowAd`.
  ad.closed.Subscribe(this, [this] { EndShow(AdEvent::Close); });
  ad.showFailed.Subscribe(this, [this](const std::string& error) {
    engine::LogError("{}AdRequest loaded: ERROR: {}", kTag, error);
    EndShow(AdEvent::ShowFailed);
    AnswerOnce(_showResult, AdEvent::ShowFailed, _status.type);
  });
  ad.paid.Subscribe(this, [this](const AdValue& value) {
    AdsContext::Log("{}OnAdPaid", kTag);
    AdRevenue::LogImpressionData(value, _status.unitId);
  });
}

void AdmobInterstitial::EndShow(AdEvent status) {
  _shown.reset();
  AdsContext::PauseApp(false);
  _status.Set(status);
}

void AdmobInterstitial::SetNames(const std::string& placement, const std::string& item) {
  if (!placement.empty()) _status.placement = placement;
  if (!item.empty()) _status.item = item;
}

void AdmobInterstitial::OnDestroy() {
  AdsContext::LogWarning("{}OnDestroy", kTag);
  // Without this the app would stay paused after its ad is gone.
  if (_shown) EndShow(AdEvent::Close);
  DestroyAd();
}

}  // namespace ads
