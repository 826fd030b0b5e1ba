#include "replay/recorder/record_event.h"

#include "engine/core/slot.h"
#include "engine/scene/component.h"
#include "replay/recorder/replay_manager.h"

namespace replay {

void RecordEvent(const engine::Component& sender, std::string_view method, const EventParameter& parameter) {
  OnEventSent().Raise(sender.GetNode(), method, parameter);
}

EventSent& OnEventSent() { return engine::Slot<EventSent>(); }

float RecordTime() {
  const ReplayManager* recorder = ReplayManager::Current();
  return recorder && recorder->IsRecording() ? recorder->RecordTime() : 0;
}

}  // namespace replay
