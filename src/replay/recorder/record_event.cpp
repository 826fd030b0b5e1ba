#include "replay/recorder/record_event.h"

#include "engine/core/slot.h"
#include "engine/scene/component.h"

namespace replay {

void RecordEvent(const engine::Component& sender, std::string_view method, const EventParameter& parameter) {
  OnEventSent().Raise(sender.GetNode(), method, parameter);
}

EventSent& OnEventSent() { return engine::Slot<EventSent>(); }

}  // namespace replay
