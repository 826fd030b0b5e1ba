/*
 * Passes an ad's change of state on to the reporter, and shields callers from what an ad's
 * callback may do.
 */
#include "ads/networks/ad_status.h"

#include "ads/facade/ad_reporter.h"
#include "engine/core/log.h"

namespace ads {

void AdStatus::Set(AdEvent event) {
  // Setting the same event twice reports it once.
  if (std::exchange(_event, event) != event) AdReporter::SetStatus(*this, event);
}

void Answer(const AdCallback& callback, AdEvent event, AdType type) {
  if (callback) engine::Guarded("an ad's callback", [&] { callback(event, type); });
}

}  // namespace ads
