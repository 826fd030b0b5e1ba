/*
 * Loads a medium rectangle into a banner view and shows or hides it on demand. `IELoadAd` first
 * lets `PrepareLoad` settle the cases that need no request, then `Request` builds a new view and
 * the routine waits for its events or the time-out. A loaded ad appears by itself if `IsWanted`
 * says so at that moment, and otherwise stays hidden until `ShowAd`.
 */
#include "ads/networks/admob/admob_mrec.h"

#include "ads/context/ads_context.h"
#include "ads/core/ads_state.h"
#include "ads/core/log_text.h"
#include "ads/networks/ad_revenue.h"
#include "ads/networks/admob/ad_placement.h"

namespace ads {
namespace {

constexpr char kTag[] = "ADMOB MREC";
constexpr glm::vec2 kSize{300, 250};  ///< Points.

}  // namespace

void AdmobMrec::InitAd(std::vector<std::string> unitIds) {
  if (AdsContext::IsNotShowAds()) return;
  _units.ids = std::move(unitIds);
  if (_status.unitId.empty() && !_units.ids.empty()) _status.unitId = _units.ids.front();
}

// Only stores the values; a view that exists moves at the next `ShowAd`.
void AdmobMrec::SetPlace(BannerPos position, glm::ivec2 offset) {
  _adPosition = position;
  _adPositionOffset = offset;
}

engine::Routine AdmobMrec::IELoadAd(UnitLoad load) {
  co_await engine::NextFrame();
  _status.placement = load.placement;
  _status.item = load.item;
  if (const AdEvent outcome = PrepareLoad(load.adUnitId); outcome != AdEvent::None) {
    co_return Answer(load.result, outcome, _status.type);
  }

  _load = std::move(load);
  Request();
  while (_status.Is(AdEvent::LoadRequest) && _sinceRequest.Seconds() < _load.timeOut) co_await engine::NextFrame();
  if (!_status.Is(AdEvent::LoadRequest)) co_return;
  // The view stays alive, so a late ad can still arrive and be shown. If it has not come by the
  // next load, `PrepareLoad` destroys the view.
  _status.Set(AdEvent::LoadTimeOut);
  engine::LogError("{}AdRequest : TIME OUT in {:.2f}", kTag, _sinceRequest.Seconds());
  AnswerOnce(_load.result, AdEvent::LoadTimeOut, _status.type);
}

AdEvent AdmobMrec::PrepareLoad(const std::string& adUnitId) {
  // The earlier load keeps its own callback; this caller hears `LoadRequest` at once.
  if (_status.Is(AdEvent::LoadRequest)) {
    AdsContext::LogWarning("{}is loading --> return", kTag);
    return AdEvent::LoadRequest;
  }
  if (IsCanShowAd()) {
    _status.Set(AdEvent::LoadRequest);
    _status.Set(AdEvent::LoadAvaiable);
    AdsContext::LogWarning("{}is ready --> return", kTag);
    return AdEvent::LoadAvaiable;
  }
  DestroyAd();
  _status.unitId = adUnitId.empty() ? _units.Pick(AdType::Mrec) : std::string(engine::Trim(adUnitId));
  if (!_status.unitId.empty()) return AdEvent::None;
  engine::LogError("{}load FAILED: UnitId NULL or Empty --> RETURN!!!", kTag);
  return AdEvent::LoadNotAvaiable;
}

void AdmobMrec::Request() {
  AdsContext::Log("{}Load: {}{}", kTag, _status.unitId, TestIdsRemark());
  // A flag left from the previous ad would make the new, still empty view count as ready.
  _isReady = false;
  _sinceRequest = {};
  _ad = Admob().CreateView(_status.unitId, AdSize::MediumRectangle, BannerPos::Center);
  Place();
  _ad->loaded.Subscribe(this, &AdmobMrec::OnLoaded);
  _ad->loadFailed.Subscribe(this, &AdmobMrec::OnLoadFailed);
  _ad->impressionRecorded.Subscribe(this, [this] { _status.Set(AdEvent::ShowSuccess); });
  _ad->paid.Subscribe(this, [this](const AdValue& value) { AdRevenue::LogImpressionData(value, _status.unitId); });
  // Set before `Load`, so that it cannot overwrite the status of an answer that comes during the
  // call.
  _status.Set(AdEvent::LoadRequest);
  _ad->Load({});
}

void AdmobMrec::OnLoaded() {
  _isReady = true;
  _status.Set(AdEvent::LoadAvaiable);
  AdsContext::Log("{}AdRequest: {} in {:.2f}/{:.2f}", kTag, EnumName(Status()), _sinceRequest.Seconds(), _load.timeOut);
  AnswerOnce(_load.result, AdEvent::LoadAvaiable, _status.type);
  // The callback that was just answered may have called `DestroyAd`.
  if (!_ad) return;
  if (!IsWanted()) return _ad->SetVisible(false);
  _status.Set(AdEvent::ShowRequest);
  ShowAd();
}

void AdmobMrec::OnLoadFailed(const std::string& error) {
  _status.Set(AdEvent::LoadNotAvaiable);
  engine::LogError("{}AdRequest loaded: {} {} in {:.2f}/{:.2f}", kTag, error.empty() ? "Unknown Error" : error,
                   _status.unitId, _sinceRequest.Seconds(), _load.timeOut);
  DestroyAd();
  _isReady = false;
  // `Pick` wraps the index: with three ids, a failure at index 2 makes it 3, and 3 % 3 starts
  // again at 0.
  ++_units.index;
  AnswerOnce(_load.result, AdEvent::LoadNotAvaiable, _status.type);
}

void AdmobMrec::ShowAd() {
  if (!_ad) return;
  Place();
  _status.Set(AdEvent::Show);
  _ad->SetVisible(true);
}

// Keeps the view and its ready flag, so the same ad can be shown again without a load.
void AdmobMrec::HideAd() {
  if (!_ad) return;
  _status.Set(AdEvent::Close);
  _ad->SetVisible(false);
}

void AdmobMrec::Place() { SetAdCustomPosition(*_ad, _adPosition, _adPositionOffset, kSize); }

// Subclasses replace this condition; it is asked when an ad arrives, not when the load starts.
bool AdmobMrec::IsWanted() const { return AdsState::Get().IsShowBannerRectangleRequest; }

void AdmobMrec::Describe(engine::Fields& fields) {
  fields.Add("adPosition", _adPosition);
  fields.Add("adPositionOffset", _adPositionOffset);
  fields.Add("adType", _status.type);
}

}  // namespace ads
