#pragma once

#include <optional>
#include <string>

#include "ads/core/ad_types.h"
#include "services/analytics/event_format.h"

namespace ads {

/// The unit id of an event that concerns no single unit.
inline constexpr char kNoUnitId[] = "none";

/// The hub that every status of every ad passes through, on its way to the counters, the player (`AdNotices`),
/// analytics and attribution (`AdAttribution`).
class AdReporter {
 public:
  // These only queue their work for the main thread, so any thread may call them.
  static void SetStatus(const AdIdentity& ad, AdEvent event);
  /// Without parameters it sends the standard ones of an unnamed ad.
  static void LogEvent(AdType type, std::string eventName, std::optional<services::EventParameters> parameters = {});
  static void LogEvent(AdType type, AdEvent event, std::optional<services::EventParameters> parameters = {});

  /// The standard parameters of an ad's events.
  static services::EventParameters ParamsBase(const AdIdentity& ad);
  /// "Wifi", "Carrier" or "None".
  static std::string InternetStatus();
};

}  // namespace ads
