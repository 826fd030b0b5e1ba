/*
 * Starts the Google Mobile Ads SDK and hands each call to the format it concerns. `DOInit` sets
 * the retry budgets, starts the SDK if it has not answered yet, and polls `_isInit` once a frame
 * until its callback raises it or three seconds pass. `StartFormat` reuses that path for a single
 * format that was asked for too early. The rectangles and the app-open ad are optional references,
 * tested before each use.
 */
#include "ads/networks/admob/admob_helper.h"

#include "ads/context/ads_context.h"
#include "ads/networks/admob/admob_app_open.h"
#include "ads/networks/admob/admob_mrec_inter.h"
#include "ads/settings/ads_settings.h"

namespace ads {
namespace {

// Seconds.
constexpr float kInitTimeOut = 3;
constexpr float kAppOpenTimeOut = 8.6f;
constexpr int kMrecInterLength = 10;

AdUnitId& Units() { return AdsContext::SettingsAds().AdmobUnits(); }

}  // namespace

engine::Routine AdmobHelper::DOInit(std::function<void()> onInitDone, bool loadOnInitDone, bool disableMediation) {
  const int retries = AdsContext::SettingsAds().autoReLoadMax;
  for (AdmobFormat* format : {&_inter, &_reward, &_rewardInter}) format->SetReloadMax(retries);
  _banner.SetReloadMax(retries);

  if (!_isInit) {
    StartSdk(loadOnInitDone, disableMediation);
  } else if (loadOnInitDone) {
    // With the SDK already running there is no callback to wait for, so the loading starts from
    // here.
    InitFormatsSoon();
  }
  // The time limit ends only the wait. `onInitDone` is called either way, and a late answer from
  // the SDK still sets `_isInit` and loads the formats if that was asked.
  for (const Stopwatch watch; !_isInit && watch.Seconds() < kInitTimeOut;) co_await engine::NextFrame();
  if (onInitDone) onInitDone();
}

void AdmobHelper::StartSdk(bool loadOnInitDone, bool disableMediation) {
  AdsContext::Log("ADMOB Init: {}", Units().appId);
  const auto onInitialized = [this, loadOnInitDone](const std::string& status) {
    if (loadOnInitDone) InitFormatsSoon();
    _isInit = true;
    AdsContext::Log("ADMOB Initialize: DONE {}", status);
  };
  Admob().Initialize({.pauseAppInBackground = true, .disableMediation = disableMediation},
                     engine::WhileAlive(this, onInitialized));
}

void AdmobHelper::StartFormat(AdType type) {
  // `type` is captured by value, since `setUp` may run several frames after this method has
  // returned.
  const auto setUp = [this, type] { type == AdType::Banner ? _banner.BannerInit() : Format(type).Init(); };
  StartRoutine(DOInit(setUp, /*loadOnInitDone=*/false, /*disableMediation=*/true));
}

AdFormat& AdmobHelper::Format(AdType type) {
  if (type == AdType::InterReward) return _rewardInter;
  if (type == AdType::MrecInter) return _mrecInter;
  return AdsBase::Format(type);
}

void AdmobHelper::MrecShow(BannerPos position, glm::ivec2 offset) {
  if (!_mRec) return;
  // Set before the check, so that the place is known both to an ad that is ready and to one that
  // has yet to load.
  _mRec->SetPlace(position, offset);
  if (_mRec->IsCanShowAd()) return _mRec->ShowAd();
  _mRec->InitAd(Units().mrecIds);
  // The routine runs on the rectangle's own component, and this call returns without waiting for
  // it.
  _mRec->StartRoutine(_mRec->IELoadAd({}));
}

void AdmobHelper::MrecHide() {
  if (_mRec) _mRec->HideAd();
}

engine::Routine AdmobHelper::IEShowAppOpen(AdRequest request) {
  // Without the component the routine ends at once.
  if (_appOpen) co_await _appOpen->WaitUntilShow(request, kAppOpenTimeOut);
}

void AdmobHelper::Describe(engine::Fields& fields) {
  _banner.Describe(fields);
  fields.Add("mRec", _mRec);
  fields.Add("mrecInter", _mrecInter.unit);
  fields.Add("appOpen", _appOpen);
}

void AdmobHelper::MrecInterFormat::Init() {
  // Leaves `isInit` false, so a missing unit does not pass for one that was set up.
  if (!unit) return engine::LogError("ADMOB instance.InitMrecInter NULL");
  unit->InitAd(Units().mrecInterIds);
  unit->StartRoutine(unit->IELoadAd({}));
  // Says that a load has been started, not that an ad is there; `IsReady` tells that.
  isInit = true;
}

// Without a unit the format is neither loading nor ready.
bool AdmobHelper::MrecInterFormat::IsLoading() const { return unit && unit->Status() == AdEvent::LoadRequest; }

bool AdmobHelper::MrecInterFormat::IsReady() const { return unit && unit->IsCanShowAd(); }

void AdmobHelper::MrecInterFormat::Show(AdRequest request) {
  if (unit) unit->CheckToShow(std::move(request), kMrecInterLength);
}

}  // namespace ads
