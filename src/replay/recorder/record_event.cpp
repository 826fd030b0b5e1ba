/*
 * Carries events from any component to the recorder through one shared event, so that a sender
 * needs no recorder and raising it with nobody subscribed has no effect.
 */
#include "replay/recorder/record_event.h"

#include "engine/core/slot.h"
#include "engine/scene/component.h"
#include "replay/recorder/replay_manager.h"

namespace replay {

void RecordEvent(const engine::Component& sender, std::string_view method, const EventParameter& parameter) {
  OnEventSent().Raise(sender.GetNode(), method, parameter);
}

namespace {

struct Sending {
  EventSent sent;
};

}  // namespace

EventSent& OnEventSent() { return engine::Slot<Sending>().sent; }

void StartEventSending() { engine::StartSlot<Sending>(); }

float RecordTime() {
  const ReplayManager* recorder = ReplayManager::Current();
  // A recorder that is present but idle also gives 0.
  return recorder && recorder->IsRecording() ? recorder->RecordTime() : 0;
}

}  // namespace replay
