/*
 * Writes analytics calls and caught exceptions to the event log in place of sending them.
 * Switching collection off silences events and user properties, but not exceptions.
 */
#include "sandbox/providers/local_analytics.h"

#include "sandbox/ground/answer.h"
#include "sandbox/ground/event_log.h"

namespace sandbox {

using services::DependencyStatus;

constexpr std::string_view kService = "analytics";

void LocalAnalytics::CheckAndFixDependencies(std::function<void(std::optional<DependencyStatus>)> answer) {
  AnswerLater(kService, [answer] {
    // Read when the answer is due, so an override made during the wait still counts. Being offline
    // does not matter here.
    answer(IsSetToFail(kService) ? DependencyStatus::UnavailableOther : DependencyStatus::Available);
  });
}

void LocalAnalytics::LogEvent(std::string_view name, const engine::Value::Members& parameters) {
  if (_isCollecting) Record(kService, name, parameters);
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  if (_isCollecting) Record("userProperty", name, {{"value", std::string(value)}});
}

void LocalCrashReports::LogException(const std::exception& exception) {
  Record("crashReports", "non_fatal", {{"message", exception.what()}});
}

}  // namespace sandbox
