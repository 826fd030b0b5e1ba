#include "sandbox/providers/local_remote_config.h"

#include <fmt/core.h>

#include "engine/core/main_thread.h"
#include "engine/core/text.h"
#include "framework/utilities/string_extend.h"
#include "sandbox/ground/answer.h"
#include "sandbox/ground/event_log.h"
#include "sandbox/ground/settings.h"

namespace sandbox {
namespace {

using services::FetchInfo;

constexpr std::string_view kSection = "remoteFetch";

/// For work that needs no server.
void CompleteSoon(services::TaskCallback done) {
  engine::RunOnMainThread([done] { done({}); });
}

[[noreturn]] void ThrowIsNot(std::string_view kind, std::string_view text) {
  throw services::SdkException(fmt::format("the remote value \"{}\" is not {}", text, kind));
}

}  // namespace

void LocalRemoteConfig::SetDefaults(const engine::Value::Members& defaults, services::TaskCallback done) {
  _defaults = defaults;
  CompleteSoon(std::move(done));
}

void LocalRemoteConfig::Fetch(double cacheExpirationHours, services::TaskCallback done) {
  Record("remoteConfig", "fetch", {{"cacheExpirationHours", cacheExpirationHours}});
  _lastFetch.status = FetchInfo::Status::Pending;
  AnswerLater(kSection, [this, done] {
    if (CanReach(kSection)) {
      _fetched = Settings().Get("remoteConfig");
      _lastFetch = {.status = FetchInfo::Status::Success, .fetchTime = engine::DateTime::Now()};
    } else {
      _lastFetch = {.status = FetchInfo::Status::Failure, .failureReason = FetchInfo::FailureReason::Error};
    }
    done({});
  });
}

void LocalRemoteConfig::Activate(services::TaskCallback done) {
  _active = _fetched;
  CompleteSoon(std::move(done));
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
  engine::Value all = _defaults;
  all.Merge(_active);
  std::vector<std::string> keys;
  for (const auto& [key, value] : all.AsObject()) keys.push_back(key);
  return keys;
}

std::string LocalRemoteConfig::GetText(std::string_view key) const {
  const engine::Value& value = (_active.Find(key) ? _active : _defaults).Get(key);
  return value.IsString() ? value.AsString() : value.Dump();
}

int64_t LocalRemoteConfig::GetInteger(std::string_view key) const {
  const std::string text = GetText(key);
  const auto number = engine::ParseNumber<int64_t>(engine::Trim(text));
  if (!number) ThrowIsNot("a whole number", text);
  return *number;
}

double LocalRemoteConfig::GetNumber(std::string_view key) const {
  const std::string text = GetText(key);
  const auto number = framework::StringExtend::ParseLeniently<double>(engine::ReplaceAll(text, ",", "."));
  if (!number) ThrowIsNot("a number", text);
  return *number;
}

bool LocalRemoteConfig::GetBoolean(std::string_view key) const {
  const std::string text = engine::ToLower(engine::Trim(GetText(key)));
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  ThrowIsNot("true or false", text);
}

}  // namespace sandbox
