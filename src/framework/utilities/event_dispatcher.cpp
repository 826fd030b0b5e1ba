/*
 * Delivers numbered events to the listeners registered for them. There is one map of listener
 * lists for each dispatcher type, and a post walks the maps in that order. The free functions look
 * up the single dispatcher and pass the call on if there is one.
 */
#include "framework/utilities/event_dispatcher.h"

#include "engine/core/log.h"
#include "engine/scene/singleton.h"

namespace framework {
namespace {

// Kept apart from the component, so that `Instance` can tell a dispatcher that was never made from
// one that has been destroyed.
struct History {
  bool hasExisted = false;
};

}  // namespace

EventDispatcher* EventDispatcher::Instance() {
  if (EventDispatcher* live = engine::Singleton<EventDispatcher>()) return live;
  if (!engine::Slot<History>().hasExisted) {
    return &engine::Node::Create("EventDispatcher").AddComponent<EventDispatcher>();
  }
  engine::LogWarning("[Singleton] Singleton was already destroyed by quiting game. Returning null");
  return nullptr;
}

void EventDispatcher::Awake() {
  // Only the component that wins the claim marks the history.
  if (engine::ClaimSingleton(*this)) engine::Slot<History>().hasExisted = true;
}

void EventDispatcher::RegisterListener(int eventId, Listener listener, DispatcherType type) {
  _listeners[size_t(type)][eventId].Add(std::move(listener));
}

void EventDispatcher::PostEvent(int eventId, const std::any& parameter) {
  // The array follows the order of the enum, so early listeners run before normal ones, and late
  // ones last.
  for (auto& listeners : _listeners) {
    const auto entry = listeners.find(eventId);
    if (entry == listeners.end()) continue;
    if (entry->second.IsEmpty()) {
      // `RemoveListener` leaves an emptied list in its map; the next post of that event drops it
      // here.
      listeners.erase(entry);
    } else {
      entry->second.Run(parameter);
    }
  }
}

// The type is not asked for, so one call takes one occurrence out of each map. A listener
// registered as both early and late loses both.
void EventDispatcher::RemoveListener(int eventId, const Listener& listener) {
  for (auto& listeners : _listeners) {
    if (const auto entry = listeners.find(eventId); entry != listeners.end()) entry->second.Remove(listener);
  }
}

namespace EventDispatcherExtension {

void RegisterListener(int eventId, EventDispatcher::Listener listener, DispatcherType type) {
  if (auto* dispatcher = EventDispatcher::Instance()) dispatcher->RegisterListener(eventId, std::move(listener), type);
}

void PostEvent(int eventId, const std::any& parameter) {
  if (auto* dispatcher = EventDispatcher::Instance()) dispatcher->PostEvent(eventId, parameter);
}

void RemoveListener(int eventId, const EventDispatcher::Listener& listener) {
  if (auto* dispatcher = EventDispatcher::Instance()) dispatcher->RemoveListener(eventId, listener);
}

}  // namespace EventDispatcherExtension
void EventDispatcher::StartService() { engine::StartSlot<History>(); }

}  // namespace framework
