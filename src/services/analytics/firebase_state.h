#pragma once

#include "engine/core/slot.h"
#include "services/analytics/firebase_manager.h"

// What `FirebaseManager` shares with the steps that it is made of. Not for the rest of the game.
namespace services {

inline constexpr std::string_view kFirebaseTag = FirebaseManager::TAG;

struct FirebaseState {
  static FirebaseState& Get() { return engine::Slot<FirebaseState>(); }
  static void StartService() { engine::StartSlot<FirebaseState>(); }

  FirebaseStatus analytics = FirebaseStatus::Initialing;
  FirebaseStatus remote = FirebaseStatus::Initialing;
  FirebaseManager::SharedStatus messaging = std::make_shared<std::atomic<FirebaseStatus>>(FirebaseStatus::Initialing);
  engine::Value::Members remoteDefaults;
  /// User properties set before analytics had started, by title: the latest value of each goes out once it has.
  engine::Value unsentUserProperties;
  std::string token;
  std::optional<PushMessage> message;
};

/// Waits while `read` gives `status`, for `timeOut` seconds of game time at most.
engine::Routine WaitWhile(FirebaseStatus (*read)(), FirebaseStatus status, float timeOut);
void LogTaskErrors(const Task& task);

}  // namespace services
