/*
 * Runs the start-up as one coroutine: the dependency check, then analytics, remote configuration
 * and messaging. A step that answers later sets a waiting status first, and the coroutine looks at
 * that status frame by frame until it changes or the time runs out. The check and messaging hold
 * their status by shared pointer, so a late answer still has a place to write. Analytics needs no
 * wait, because its status is settled before `StartAnalytics` returns.
 */
#include "services/analytics/firebase_start.h"

#include <utility>

#include "engine/core/log.h"
#include "services/analytics/firebase_state.h"
#include "services/sdk/analytics_sdk.h"
#include "services/sdk/remote_config_sdk.h"
#include "services/sdk/sdk.h"

namespace services {
namespace {

using enum FirebaseStatus;

/// Announces the start of a service and runs it. False if it threw.
template <class Action>
bool TryStart(std::string_view service, Action start) {
  engine::Log("{}{} Initialing", kFirebaseTag, service);
  try {
    start();
    return true;
  } catch (const std::exception& exception) {
    engine::LogError("{}{} Initialized {}", kFirebaseTag, service, exception.what());
    return false;
  }
}

FirebaseStatus Outcome(const Task& task, std::string_view operation) {
  return FirebaseManager::LogTaskCompletion(task, fmt::format("{}{}", kFirebaseTag, operation));
}

// `Checking` is set before the SDK is asked, so an answer given at once is not overwritten. An
// empty result, or one other than `Available`, leaves `Checking` in place, and `StartFirebase`
// then waits out its time before it ends.
void CheckDependencies(const FirebaseManager::SharedStatus& status) {
  *status = Checking;
  engine::Log("{}CheckDependencies: Checking", kFirebaseTag);
  Sdk<AnalyticsSdk>().CheckAndFixDependencies([status](std::optional<DependencyStatus> result) {
    if (!result) return engine::LogError("{}CheckDependencies: task NULL", kFirebaseTag);
    const bool isAvailable = result == DependencyStatus::Available;
    engine::WriteLog(isAvailable ? engine::LogType::Log : engine::LogType::Error,
                     fmt::format("{}CheckDependencies: {}", kFirebaseTag, engine::EnumName(*result)));
    if (isAvailable) *status = Available;
  });
}

void StartAnalytics() {
  FirebaseStatus& status = FirebaseState::Get().analytics;
  status = Initialing;
  const bool hasStarted = TryStart("Analytics", [] {
    Sdk<AnalyticsSdk>().SetCollectionEnabled(true);
    engine::Log("{}Analytics Initialized", kFirebaseTag);
  });
  status = hasStarted ? Initialized : UnkownError;
  if (!hasStarted) return;
  // The status is already `Initialized` here, as reports made before that are not sent. Taking the
  // properties out first lets the loop walk a local value, and a second start-up does not send
  // them again.
  const engine::Value unsent = std::exchange(FirebaseState::Get().unsentUserProperties, {});
  if (unsent.IsObject()) {
    for (const auto& [title, property] : unsent.AsObject()) FirebaseManager::SetUser(title, property);
  }
}

void StartRemoteConfig(engine::Value::Members defaults) {
  FirebaseState& state = FirebaseState::Get();
  state.remoteDefaults = std::move(defaults);
  state.remote = Initialing;
  const bool hasStarted = TryStart("RemoteConfig", [&state] {
    Sdk<RemoteConfigSdk>().SetDefaults(state.remoteDefaults, [&state](const Task& task) {
      state.remote = Outcome(task, "RemoteConfig SetDefaultsAsync");
    });
  });
  // Left at `Initialing`, the status would hold `StartFirebase` until the time-out, though no
  // answer can be expected after a throw.
  if (!hasStarted) state.remote = Faulted;
}

void StartMessaging() {
  const FirebaseManager::SharedStatus status = FirebaseState::Get().messaging;
  *status = Initialing;
  const bool hasStarted = TryStart("Messaging", [status] {
    MessagingSdk& messaging = Sdk<MessagingSdk>();
    const FirebaseManager* facade = FirebaseManager::Instance();
    // Restoring a backup runs the start-up a second time.
    messaging.tokenReceived.Unsubscribe(facade);
    messaging.messageReceived.Unsubscribe(facade);
    // Both handlers are in place before permission is asked for, so a token or message that
    // follows the answer at once finds its receiver.
    messaging.tokenReceived.Subscribe(facade, FirebaseManager::OnTokenReceived);
    messaging.messageReceived.Subscribe(facade, FirebaseManager::OnMessageReceived);
    messaging.RequestPermission(
        [status](const Task& task) { *status = Outcome(task, "Messaging RequestPermissionAsync"); });
    engine::Log("{}Messaging Initialized", kFirebaseTag);
  });
  if (!hasStarted) *status = Faulted;
}

}  // namespace

// Each wait has the whole `timeOut` to itself: with 5, the check, remote configuration and
// messaging may together take about 15 seconds of game time.
engine::Routine StartFirebase(FirebaseManager::SharedStatus status, engine::Value::Members remoteDefaults,
                              float timeOut) {
  if (!engine::Guarded("the dependency check", [&status] { CheckDependencies(status); })) co_return;
  co_await WaitWhile(FirebaseManager::Status, Checking, timeOut);
  if (*status != Available) co_return;

  StartAnalytics();
  // Without defaults the remote status stays as it was, `Initialing` on a first start, and
  // `FetchWithin` answers `Faulted` to anything but `Completed`.
  if (!remoteDefaults.empty()) {
    StartRemoteConfig(std::move(remoteDefaults));
    co_await WaitWhile(FirebaseManager::RemoteStatus, Initialing, timeOut);
  }
  StartMessaging();
  co_await WaitWhile(FirebaseManager::MessageStatus, Initialing, timeOut);
}

}  // namespace services
