/*
 * Loads an app-open ad on request and puts it on the screen. `WaitUntilShow` notes the request,
 * starts a load if no ad is ready, and watches `_status` frame by frame until the SDK's answer
 * changes it or the time is up; then `IEShowAd` takes over. The load answer and the ad's events
 * arrive as callbacks, which drive the same `_status`. The request's callback waits in `_onResult`
 * for the outcome that ends the request.
 */
#include "ads/networks/admob/admob_app_open.h"

#include "ads/context/ads_context.h"
#include "ads/core/ad_pause.h"
#include "ads/core/log_text.h"
#include "ads/networks/admob/unit_rotation.h"
#include "ads/settings/ads_settings.h"

namespace ads {
namespace {

constexpr char kTag[] = "ADMOB APPOPEN ";
constexpr float kShowDelay = 0.25f;  ///< Seconds.

}  // namespace

engine::Routine AdmobAppOpen::WaitUntilShow(AdRequest request, float timeOut) {
  Accept(request);
  if (!IsReady()) {
    // Must come before the load, which gives up on an empty `unitId`; this is where the id is
    // filled in.
    co_await DOInitAd();
    DOLoadAd();
    const Stopwatch watch;
    while (_status.Is(AdEvent::LoadRequest) && watch.Seconds() < timeOut) co_await engine::NextFrame();
    if (_status.Is(AdEvent::LoadRequest)) {
      // Only the waiting ends here. An ad that arrives later is still kept by `OnLoadAnswer` and
      // can serve the next request.
      _status.Set(AdEvent::LoadTimeOut);
      co_return AnswerOnce(_onResult, AdEvent::LoadTimeOut, _status.type);
    }
    if (_status.Is(AdEvent::LoadNotAvaiable)) co_return;  // The failure has answered the request.
  }
  co_await IEShowAd(request);
}

engine::Routine AdmobAppOpen::DOInitAd() {
  _status.unitId = AdmobUnitId(AdType::AppOpen, AdsContext::SettingsAds().AdmobUnits().AppOpenId().value_or(""));
  AdsContext::Log("{}AppOpenAd: {}{}", kTag, _status.unitId, TestIdsRemark());
  co_await engine::NextFrame();
}

void AdmobAppOpen::DOLoadAd() {
  if (_status.unitId.empty()) return AdsContext::Log("{}Load: adUnitId NULL or EMPTY --> return", kTag);
  if (_status.Is(AdEvent::LoadRequest)) return AdsContext::Log("{}Load: is loading --> return", kTag);
  // An ad that can still be shown is kept instead of being loaded anew; one that no longer can is
  // dropped below.
  if (IsReady()) return _status.Set(AdEvent::LoadAvaiable);
  _openAd.reset();
  _status.Set(AdEvent::LoadRequest);
  Admob().Load(AdType::AppOpen, _status.unitId,
               engine::WhileAlive(this, std::bind_front(&AdmobAppOpen::OnLoadAnswer, this)));
}

/// A failure ends the request that waits for it, and lets the next one load again.
void AdmobAppOpen::OnLoadAnswer(std::unique_ptr<AdmobAd> ad, const std::string& error) {
  if (!ad) {
    engine::LogError("{}AdRequest: {} with error: {} in 0.00", kTag, _status.unitId, error);
    _status.Set(AdEvent::LoadNotAvaiable);
    return AnswerOnce(_onResult, AdEvent::LoadNotAvaiable, _status.type);
  }
  _openAd = std::move(ad);
  _status.Set(AdEvent::LoadAvaiable);
  AdsContext::Log("{} isLoaded 0.00", kTag);
}

engine::Routine AdmobAppOpen::IEShowAd(AdRequest request) {
  // Repeats what `WaitUntilShow` has done, because this routine is public and may also be started
  // directly.
  Accept(request);
  _status.Set(AdEvent::ShowRequest);
  // The player may have started another ad while this one was loading.
  if (!IsReady() || AdPause::IsOn()) {
    _status.Set(AdEvent::ShowNotAvailable);
    // A ready ad is thrown away too when another one has the screen, so the next request loads
    // afresh.
    _openAd.reset();
    co_return AnswerOnce(_onResult, AdEvent::ShowNotAvailable, _status.type);
  }
  AdsContext::PauseApp(false);
  _status.Set(AdEvent::Show);
  // Empties `_openAd`, so `IsReady` turns false and a new load may begin while this ad is up.
  _shown = std::move(_openAd);
  Attach(*_shown);
  // Bypasses `_onResult`, which stays in place for the closing answer from `EndShow`.
  Answer(request.callback, AdEvent::Show, _status.type);
  co_await engine::RealSeconds(kShowDelay);
  // The pause begins only now, so the app runs on for a quarter of a second after the callback has
  // heard `Show`.
  AdsContext::PauseApp(true);
  _shown->Show();
}

/// Reports carry the placement as their item too.
void AdmobAppOpen::Accept(const AdRequest& request) {
  _status.placement = _status.item = request.placement;
  _onResult = request.callback;
}

void AdmobAppOpen::Attach(AdmobAd& ad) {
  ad.impressionRecorded.Subscribe(this, [this] { _status.Set(AdEvent::ShowSuccess); });
  ad.closed.Subscribe(this, [this] {
    EndShow(AdEvent::Close);
    // After a normal close the status returns to `None`, whereas a failed show leaves it at
    // `ShowFailed`.
    _status.Set(AdEvent::None);
  });
  ad.showFailed.Subscribe(this, [this](const std::string& error) {
    engine::LogError("{}OnShowFailed: {} with error: {}", kTag, _status.unitId, error);
    EndShow(AdEvent::ShowFailed);
  });
  ad.paid.Subscribe(this, [](const AdValue& value) {
    AdsContext::Log("{} CurrencyCode: {} Value: {} Precision: {}", kTag, value.currencyCode, value.micros,
                    EnumName(value.precision));
  });
}

// Both endings of a show pass through here. The pause is lifted and the ad released before the
// request is answered.
void AdmobAppOpen::EndShow(AdEvent status) {
  AdsContext::PauseApp(false);
  _status.Set(status);
  _shown.reset();
  AnswerOnce(_onResult, status, _status.type);
}

}  // namespace ads
