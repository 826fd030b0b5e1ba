#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "framework/nrbf/stored_class.h"

namespace engine {
class Component;
class Node;
}  // namespace engine

namespace replay {

/// None, a float or a text.
using EventParameter = framework::nrbf::Boxed;

/// Has the replay call the receiver `method` on `sender`'s node at this moment. Does nothing unless a ride is being
/// recorded.
void RecordEvent(const engine::Component& sender, std::string_view method, const EventParameter& parameter = {});

/// Seconds into the recording; 0 while there is none.
float RecordTime();

/// What the recorder listens to while it records.
using EventSent = engine::Event<engine::Node&, std::string_view, const EventParameter&>;
EventSent& OnEventSent();
void StartEventSending();

}  // namespace replay
