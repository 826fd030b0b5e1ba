/*
 * Fetches the remote configuration through a chain of callbacks: `Fetch` leads to `OnFetched`,
 * which asks for the activation, which leads to `OnActivated` and the answer. `Attempt` surrounds
 * each link, so an exception becomes an answer too. `FetchWithin` puts a connection check, a time
 * limit and events around the chain. The shared remote status decides who may answer: whoever
 * still finds `Fetching` concludes, and concluding moves the status on.
 */
#include "services/analytics/remote_fetch.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/debug/debug_mode.h"
#include "framework/utilities/date_time_converter.h"
#include "services/analytics/firebase_state.h"
#include "services/sdk/remote_config_sdk.h"
#include "services/sdk/sdk.h"

namespace services {
namespace {

using enum FirebaseStatus;
using framework::DateTimeConverter::ToText;
using Callback = FirebaseManager::StatusCallback;

bool IsFetching() { return FirebaseManager::RemoteStatus() == Fetching; }

void Report(FirebaseStatus status) { FirebaseManager::LogEvent("DoFetchRemoteData_" + engine::EnumName(status)); }

// The status changes before the callback runs, so the callback already reads the outcome, and a
// later answer no longer finds `Fetching`.
void Conclude(FirebaseStatus status, const Callback& callback) {
  FirebaseState::Get().remote = status;
  callback(status);
  Report(status);
}

/// Logs why the fetch has failed, and passes `status` on.
FirebaseStatus Failure(FirebaseStatus status, std::string_view reason) {
  engine::LogError("{}DoFetchRemoteData {}", kFirebaseTag, reason);
  return status;
}

// `OnFetched` comes here with any status but `Success`. A throttled fetch gives `TimeOut`, the
// same value as a fetch that outlasted `FetchWithin`, so only the log tells the two apart.
FirebaseStatus FailureOf(const FetchInfo& info) {
  if (info.status == FetchInfo::Status::Pending) return Failure(Pending, "Latest Fetch call still pending.");
  if (info.status != FetchInfo::Status::Failure) return Failure(UnAvailable, "Unkown " + engine::EnumName(info.status));
  switch (info.failureReason) {
    case FetchInfo::FailureReason::Throttled:
      return Failure(TimeOut, "LastFetchStatus.Failure: Throttled -> until " + ToText(info.throttledUntil));
    case FetchInfo::FailureReason::Error:
      return Failure(UnkownError, "LastFetchStatus.Failure:  Error -> Unknown reason");
    default:
      return Failure(UnAvailable, "LastFetchStatus.Failure: " + engine::EnumName(info.failureReason));
  }
}

// Whatever state the task ended in, the answer is `Faulted`; the state and the first error's
// message go to the log alone.
FirebaseStatus FailureOf(const Task& task) {
  LogTaskErrors(task);
  const std::string message = task.errors.empty() ? "" : task.errors.front().message;
  return Failure(Faulted, fmt::format("Fetch {} {}", engine::EnumName(task.state), message));
}

/// Runs a step of the fetch. If it throws, the fetch is answered with `UnkownError`.
template <class Step>
void Attempt(const Callback& callback, Step step) {
  try {
    step();
  } catch (const SdkException& exception) {
    callback(Failure(UnkownError, fmt::format("FirebaseException: {}", exception.what())));
  } catch (const std::exception& exception) {
    callback(Failure(UnkownError, fmt::format("Exception: {}", exception.what())));
  }
}

void OnActivated(const Task& task, const Callback& callback) {
  if (task.state != Task::State::Completed) return callback(FailureOf(task));
  const RemoteConfigSdk& remote = Sdk<RemoteConfigSdk>();
  engine::Log("{}DoFetchRemoteData Remote data loaded and ready (last fetch time {}).", kFirebaseTag,
              ToText(remote.LastFetch().fetchTime));
  for (const std::string& key : remote.Keys()) engine::Log("{}{}: {}", kFirebaseTag, key, remote.GetText(key));
  callback(Success);
}

// The step and the callback are copied into the result, which runs after this call has ended. It
// needs an `Attempt` of its own, since the one around `Fetch` covers only the request and not a
// later answer.
TaskCallback Continuation(void (*step)(const Task&, const Callback&), Callback callback) {
  return [step, callback](const Task& task) { Attempt(callback, [&] { step(task, callback); }); };
}

void OnFetched(const Task& task, const Callback& callback) {
  if (task.state != Task::State::Completed) return callback(FailureOf(task));
  engine::Log("{}DoFetchRemoteData Fetch completed successfully!", kFirebaseTag);
  const FetchInfo info = Sdk<RemoteConfigSdk>().LastFetch();
  if (info.status != FetchInfo::Status::Success) return callback(FailureOf(info));
  if (IsFetching()) Sdk<RemoteConfigSdk>().Activate(Continuation(OnActivated, callback));
}

void BeginFetch(const Callback& callback, double cacheExpirationHours) {
  // Must come before the request: `OnFetched` activates, and `handleResult` concludes, only while
  // the status is `Fetching`.
  FirebaseState::Get().remote = Fetching;
  Report(Fetching);
  // The first answer wins. If the time runs out after 20 seconds and the fetch fails after 25, the
  // status is `TimeOut` by then: the caller is not called again, and the event sent names
  // `TimeOut` rather than the failure.
  const auto handleResult = [callback](FirebaseStatus status) {
    IsFetching() ? Conclude(status, callback) : Report(FirebaseManager::RemoteStatus());
  };
  FetchAndActivate(handleResult, cacheExpirationHours);
}

}  // namespace

engine::Routine FetchWithin(Callback callback, double cacheExpirationHours, float timeOut) {
  engine::Log("{}DoFetchRemoteData", kFirebaseTag);
  // No conclusion sets `Completed`, so after one fetch the status has to be put back before the
  // next can pass. A refusal here leaves the status alone and sends no event, unlike a missing
  // connection.
  if (!FirebaseManager::Instance() || FirebaseManager::RemoteStatus() != Completed) {
    engine::LogError("{}NULL", kFirebaseTag);
    co_return callback(Faulted);
  }
  Report(Checking);
  if (!FirebaseManager::IsConnected()) co_return Conclude(Failure(NoInternet, "NoInternet"), callback);

  const double start = engine::Time::Now();
  BeginFetch(callback, cacheExpirationHours);
  co_await WaitWhile(FirebaseManager::RemoteStatus, Fetching, timeOut);
  // A status that is still `Fetching` means that nobody has answered, as every answer would have
  // changed it.
  if (IsFetching()) Conclude(Failure(TimeOut, fmt::format("TimeOut {:.1f}", engine::Time::Now() - start)), callback);
}

void FetchAndActivate(Callback callback, double cacheExpirationHours) {
  // With zero hours no cached value counts as fresh, so debug mode asks for the current ones.
  const double hours = framework::DebugMode::IsOn() ? 0 : cacheExpirationHours;
  Attempt(callback, [&] { Sdk<RemoteConfigSdk>().Fetch(hours, Continuation(OnFetched, callback)); });
}

}  // namespace services
