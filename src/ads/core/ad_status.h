#pragma once

#include <utility>

#include "ads/core/ad_types.h"

namespace ads {

/// The status of one ad or format. It reports its changes, and only those, to the facade.
class AdStatus : public AdIdentity {
 public:
  AdStatus(AdType kind, AdMediation network) : AdIdentity{kind, network} {}

  AdEvent Get() const { return _event; }
  bool Is(AdEvent event) const { return _event == event; }
  void Set(AdEvent event);

 private:
  AdEvent _event = AdEvent::None;
};

/// Calls `callback`, if there is one. What it throws is logged, so that no caller can leave the game paused.
void Answer(const AdCallback& callback, AdEvent event, AdType type);

/// The same, and leaves `pending` empty, or to whatever request the callback makes.
inline void AnswerOnce(AdCallback& pending, AdEvent event, AdType type) {
  Answer(std::exchange(pending, nullptr), event, type);
}

}  // namespace ads
