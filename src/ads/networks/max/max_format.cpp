/*
 * Runs both of MAX's full-screen formats through one class: requests go out by unit id and answers
 * come back as events. The first Init subscribes the handlers and then loads, while later calls go
 * straight to Load. The handlers turn load and show events into calls such as OnReady and OnClose,
 * so they have to be attached before the first request is made.
 */
#include "ads/networks/max/max_format.h"

#include "ads/context/ads_context.h"
#include "ads/networks/ad_revenue.h"
#include "ads/networks/max/max_unit.h"
#include "ads/sdk/max_sdk.h"

namespace ads {

void MaxFormat::Init() {
  // Checked before the flag is set, so an Init without an id attaches nothing and a later one
  // still can.
  if (!HasMaxUnit(Name(), _unitId)) return;
  if (!std::exchange(_isInit, true)) {
    Attach();
    AdsContext::Log("MAX Init {} Id {}", Name(), _unitId);
    if (_status.type == AdType::Inter) Max().Load(_status.type, _unitId);
  }
  Load();
}

void MaxFormat::Load() {
  if (!HasMaxUnit(Name(), _unitId)) return;
  _status.Set(AdEvent::LoadRequest);
  // The SDK may already hold an ad for this id. It is then reported at once, without a new
  // request.
  if (IsReady()) return OnReady();
  Max().Load(_status.type, _unitId);
}

bool MaxFormat::IsReady() const { return !_unitId.empty() && Max().IsReady(_unitId); }

void MaxFormat::Display() { Max().Show(_status.type, _unitId, _status.placement); }

// An interstitial has succeeded once it is displayed, a rewarded video once its reward arrives.
void MaxFormat::Attach() {
  MaxEvents& events = Max().Events(_status.type);
  events.loaded.Subscribe(this, &MaxFormat::OnReady);
  events.loadFailed.Subscribe(this, [this](const MaxError& error) {
    LogWaterfall(error);
    engine::LogError("MAX {}OnLoadFailed Error: {}", Name(), error.message);
    OnLoadFailed();
  });
  events.displayFailed.Subscribe(this, [this](const MaxError& error) {
    engine::LogError("MAX {}OnShowFailed Error: {}", Name(), error.message);
    OnShowFailed();
  });
  (_status.type == AdType::Inter ? events.displayed : events.rewardReceived).Subscribe(this, &MaxFormat::OnShowSuscess);
  events.hidden.Subscribe(this, &MaxFormat::OnClose);
  events.revenuePaid.Subscribe(this, [](const MaxAdInfo& info) { AdRevenue::LogImpressionData(info); });
}

void MaxFormat::LogWaterfall(const MaxError& error) const {
  // Interstitial waterfalls are logged in any mode, rewarded ones in debug mode. An error may also
  // carry none.
  if (!error.waterfall || (_status.type != AdType::Inter && !AdsContext::IsDebug())) return;
  engine::Log("MAX Waterfall Name: {} and Test Name: {}", error.waterfall->name, error.waterfall->testName);
  engine::Log("MAX Waterfall latency was: {} milliseconds", error.waterfall->latencyMillis);
  // A network's credentials are what it is asked with, and so are never written to the log.
  for (const MaxWaterfall::Response& response : error.waterfall->responses) {
    engine::Log("MAX Network -> {}\n...latency: {} milliseconds\n...error: {}", response.network,
                response.latencyMillis, response.error);
  }
}

}  // namespace ads
