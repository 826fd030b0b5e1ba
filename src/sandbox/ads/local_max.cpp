/*
 * Plays the MAX SDK with test cards, keeping its state by unit id and raising its events by
 * format. A full-screen unit goes from loading to ready when the ad server answers, and showing it
 * takes it out of the ready set again. Banners and medium rectangles are TestViews that share the
 * same event tables, and both kinds report their revenue through Pay.
 */
#include "sandbox/ads/local_max.h"

#include <fmt/core.h>

#include "engine/core/main_thread.h"
#include "engine/core/math.h"
#include "engine/core/names.h"
#include "sandbox/ads/ad_server.h"
#include "sandbox/ads/test_ad.h"
#include "sandbox/ground/answer.h"
#include "sandbox/ground/event_log.h"
#include "sandbox/ground/settings.h"

namespace sandbox {
namespace {

using ads::AdType;

constexpr auto kNetwork = ads::AdMediation::MAX;
constexpr char kBidder[] = "Sandbox";

/// As the SDK answers: the reason is the error of the one network asked, and its credentials name the unit.
ads::MaxError LoadError(const std::string& unitId, const std::string& reason) {
  // The setting is in seconds: 0.5 is reported as 500 milliseconds.
  const int millis = engine::RoundToInt(Setting(kAdsSection, "latency").AsNumber() * 1000);
  const ads::MaxWaterfall::Response response{.network = kBidder,
                                             .latencyMillis = millis,
                                             .credentials = fmt::format(R"({{"placement_id": "{}"}})", unitId),
                                             .error = reason};
  return {reason, ads::MaxWaterfall{"Default", "Control", millis, {response}}};
}

}  // namespace

void LocalMax::Initialize(std::function<void()> onInitialized) {
  // Writes down the options as they stand now; one set after this call is not in the record.
  Record("ads", "initialize", _options.AsObject());
  AnswerLater(kAdsSection, std::move(onInitialized));
}

void LocalMax::Load(AdType format, const std::string& unitId) {
  // A unit that is already being loaded is not requested twice.
  if (!_loading.insert(unitId).second) return;
  RequestAd(kNetwork, format, unitId, [=, this](const std::string& error) {
    // Cleared before any event is raised, so that a handler can load the same unit again at once.
    _loading.erase(unitId);
    if (!error.empty()) return Events(format).loadFailed.Raise(LoadError(unitId, error));
    // Marked before the event, so that IsReady already holds in its handlers.
    _ready.insert(unitId);
    Events(format).loaded.Raise();
  });
}

void LocalMax::Show(AdType format, const std::string& unitId, const std::string&) {
  engine::RunOnMainThread([=, this] { Display(format, unitId); });
}

void LocalMax::Display(AdType format, const std::string& unitId) {
  ads::MaxEvents& events = Events(format);
  // Erase returns 1 only if the unit was ready. The ad is spent even if the screen turns out to be
  // taken, and must then be loaded again.
  TestAd* ad = _ready.erase(unitId) ? ShowAd(kNetwork, format, unitId) : nullptr;
  if (!ad) return events.displayFailed.Raise({"The ad could not be shown"});
  // The reference may be kept because a map's entries do not move and none is ever removed from
  // this one.
  ad->rewarded.Subscribe(this, [&events] { events.rewardReceived.Raise(); });
  ad->closed.Subscribe(this, [&events] { events.hidden.Raise(); });
  events.displayed.Raise();
  Pay(format, unitId);
}

void LocalMax::Pay(AdType format, const std::string& unitId) {
  Events(format).revenuePaid.Raise({kBidder, unitId, engine::EnumName(format), RevenueOf(format)});
}

void LocalMax::CreateView(AdType format, const std::string& unitId, ads::BannerPos position) {
  // Needed first, since try_emplace would keep an old view of this unit, and the subscriptions
  // below would be added to it a second time.
  DestroyView(unitId);
  TestView& view = _views.try_emplace(unitId, kNetwork, format, unitId, position).first->second;
  ads::MaxEvents& events = Events(format);
  view.loaded.Subscribe(this, [&events] { events.loaded.Raise(); });
  view.loadFailed.Subscribe(
      this, [&events, unitId](const std::string& error) { events.loadFailed.Raise(LoadError(unitId, error)); });
  view.impression.Subscribe(this, [=, this] { Pay(format, unitId); });
  view.clicked.Subscribe(this, [&events] { events.clicked.Raise(); });
  // Comes last, when every handler is in place.
  view.Load();
}

void LocalMax::SetViewWidth(const std::string& unitId, int points) {
  // A unit without a view is ignored.
  if (_views.contains(unitId)) _views.at(unitId).SetWidth(float(points));
}

void LocalMax::SetViewVisible(const std::string& unitId, bool isVisible) {
  if (_views.contains(unitId)) _views.at(unitId).SetVisible(isVisible);
}

}  // namespace sandbox
