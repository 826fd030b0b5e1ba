#pragma once

#include <any>
#include <array>
#include <map>

#include "engine/scene/component.h"
#include "framework/utilities/callback.h"

namespace framework {

/// When a listener hears of an event, relative to the others.
enum class DispatcherType { Early, Normal, Late };

/// Events that are known by a number alone.
class EventDispatcher : public engine::Component {
 public:
  static void StartService();
  using Listener = Callback<const std::any&>;

  /// Made on first use. Once it has been destroyed it does not come back: this then warns and gives null.
  static EventDispatcher* Instance();

  void RegisterListener(int eventId, Listener listener, DispatcherType type = DispatcherType::Normal);
  void PostEvent(int eventId, const std::any& parameter = {});
  void RemoveListener(int eventId, const Listener& listener);
  void ClearAllListener() { _listeners = {}; }

  void Awake() override;

 private:
  std::array<std::map<int, CallbackList<const std::any&>>, 3> _listeners;  ///< By `DispatcherType`.
};

/// The same calls on the one dispatcher; they do nothing once it has gone.
namespace EventDispatcherExtension {

void RegisterListener(int eventId, EventDispatcher::Listener listener, DispatcherType type = DispatcherType::Normal);
void PostEvent(int eventId, const std::any& parameter = {});
void RemoveListener(int eventId, const EventDispatcher::Listener& listener);

}  // namespace EventDispatcherExtension
}  // namespace framework
