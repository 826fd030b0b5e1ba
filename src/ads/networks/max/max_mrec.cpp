/*
 * Shows and hides MAX's medium rectangle, whose view is addressed by its unit id. Show subscribes
 * the handlers, asks for a load and then reports whether the view is ready. If it is not, the
 * loaded handler makes it visible later, provided that the shared AdsState still asks for it.
 */
#include "ads/networks/max/max_mrec.h"

#include "ads/context/ads_context.h"
#include "ads/core/ads_state.h"
#include "ads/networks/ad_revenue.h"
#include "ads/sdk/max_sdk.h"

namespace ads {

void MaxMrec::Show() {
  Init();
  Load();
  _status.Set(AdEvent::ShowRequest);
  // Before the loaded event has come, the request is reported as not available and the view is
  // left alone.
  _status.Set(_isReady ? AdEvent::Show : AdEvent::ShowNotAvailable);
  if (_isReady) Max().SetViewVisible(_unitId, true);
}

void MaxMrec::Hide() {
  if (HasUnit()) Max().SetViewVisible(_unitId, false);
}

bool MaxMrec::HasUnit() const {
  if (_unitId.empty()) engine::LogError("MAX MRec Id is NULL or EMPTY");
  return !_unitId.empty();
}

void MaxMrec::Init() {
  AdsContext::Log("MAX MRec: {}", _unitId);
  // The flag is set after the id check, so a Show without an id does not prevent a later one from
  // subscribing.
  if (_isInit || !HasUnit()) return;
  _isInit = true;
  MaxEvents& events = Max().Events(AdType::Mrec);
  events.loaded.Subscribe(this, [this] {
    _isReady = true;
    _status.Set(AdEvent::LoadAvaiable);
    // The wish to see the rectangle may have changed during the load, so the shared flag is read
    // now and not when the load began.
    Max().SetViewVisible(_unitId, AdsState::Get().IsShowBannerRectangleRequest);
  });
  events.loadFailed.Subscribe(this, [this] { _status.Set(AdEvent::LoadNotAvaiable); });
  events.clicked.Subscribe(this, [this] { _status.Set(AdEvent::Click); });
  events.collapsed.Subscribe(this, [] { AdsContext::Log("MAX OnAdCollapsedEvent"); });
  events.expanded.Subscribe(this, [] { AdsContext::Log("MAX OnAdExpandedEvent"); });
  events.revenuePaid.Subscribe(this, [](const MaxAdInfo& info) { AdRevenue::LogImpressionData(info); });
}

void MaxMrec::Load() {
  if (_unitId.empty()) return AdsContext::Log("MAX MRec: adUnitId NULL or EMPTY --> return");
  if (_status.Is(AdEvent::LoadRequest)) return AdsContext::Log("MAX MRec: is loading --> return");
  _status.Set(AdEvent::LoadRequest);
  // A view that has loaded is kept, so its status moves straight on and no second view is created.
  if (_isReady) return _status.Set(AdEvent::LoadAvaiable);
  Max().CreateView(AdType::Mrec, _unitId, BannerPos::Center);
  Max().SetViewParameter(_unitId, "adaptive_banner", "true");
}

}  // namespace ads
