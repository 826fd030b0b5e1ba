/*
 * Reports real changes of an ad's status and keeps exceptions from ad callbacks away from the
 * callers.
 */
#include "ads/core/ad_status.h"

#include "ads/core/ads_state.h"
#include "engine/core/log.h"

namespace ads {

void AdStatus::Set(AdEvent event) {
  // The new value is stored before the event is raised, so listeners already read it.
  if (std::exchange(_event, event) != event) AdsState::Get().OnStatusSet.Raise(*this, event);
}

void Answer(const AdCallback& callback, AdEvent event, AdType type) {
  if (callback) engine::Guarded("an ad's callback", [&] { callback(event, type); });
}

}  // namespace ads
