/*
 * Stands in for an ad network, with settings deciding how it behaves. A request is answered later
 * through a callback, with an error text or an empty one for success. Showing an ad opens a
 * `TestAd`, and requests, impressions and clicks go to the event log.
 */
#include "sandbox/ads/ad_server.h"

#include <algorithm>

#include "engine/core/names.h"
#include "engine/scene/singleton.h"
#include "sandbox/ads/test_ad.h"
#include "sandbox/ground/answer.h"
#include "sandbox/ground/event_log.h"
#include "sandbox/ground/settings.h"

namespace sandbox {
namespace {

using ads::AdMediation;
using ads::AdType;

void RecordAd(std::string_view name, AdMediation network, AdType format, const std::string& unitId) {
  Record("ads", name, {{"network", engine::EnumName(network)}, {"format", engine::EnumName(format)}, {"unit", unitId}});
}

// An entry in `emptyUnits` matches every unit that begins with it: "rewarded" leaves both
// "rewarded_1" and "rewarded_2" without an ad. Entries that are not strings are ignored.
bool HasFill(const std::string& unitId) {
  const auto isThisUnit = [&](const engine::Value& start) {
    return start.IsString() && unitId.starts_with(start.AsString());
  };
  return Setting(kAdsSection, "enabled").AsBool() && Setting(kAdsSection, "fill").AsBool() &&
         std::ranges::none_of(Setting(kAdsSection, "emptyUnits").AsArray(), isThisUnit);
}

/// A device suspends the game behind a full-screen ad, so what arrives meanwhile waits for the ad to close.
engine::Routine Deliver(std::string unitId, std::function<void(const std::string&)> answer) {
  while (engine::Singleton<TestAd>()) co_await engine::NextFrame();
  // Connection and fill are looked at only now, after the wait, so a setting changed while an ad
  // was open counts.
  answer(!CanReach(kAdsSection) ? "Network error" : HasFill(unitId) ? "" : "No fill");
}

}  // namespace

void RequestAd(AdMediation network, AdType format, const std::string& unitId,
               std::function<void(const std::string&)> answer) {
  // An offline request is left out of the log but still gets its answer.
  if (IsOnline()) RecordAd("request", network, format, unitId);
  // Everything is captured by copy, because the answer comes after the caller's arguments may be
  // gone.
  AnswerLater(kAdsSection, [=] { engine::StartRoutine(nullptr, Deliver(unitId, answer)); });
}

TestAd* ShowAd(AdMediation network, AdType format, const std::string& unitId) {
  TestAd* ad = Setting(kAdsSection, "showFails").AsBool() ? nullptr : TestAd::Open(network, format, unitId);
  // Only an ad that really opened counts as an impression; otherwise the caller gets null.
  if (ad) RecordImpression(network, format, unitId);
  return ad;
}

void RecordImpression(AdMediation network, AdType format, const std::string& unitId) {
  RecordAd("impression", network, format, unitId);
}

void RecordClick(AdMediation network, AdType format, const std::string& unitId) {
  RecordAd("click", network, format, unitId);
}

// Banner and Mrec bring a tenth of the other formats: over 1000 ads, 0.2 against 2.
double RevenueOf(AdType format) { return format == AdType::Banner || format == AdType::Mrec ? 0.0002 : 0.002; }

}  // namespace sandbox
