/*
 * Reads one remote value as the type asked for. `ReadRemoteValue` looks the key up, lets the
 * `Read` overload for that type fill in the value, and logs the text that the overload returns.
 * Exceptions derived from `std::exception` end there: they are logged, reported and turned into an
 * empty result.
 */
#include "services/analytics/remote_values.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "framework/utilities/string_extend.h"
#include "services/analytics/firebase_state.h"
#include "services/sdk/remote_config_sdk.h"
#include "services/sdk/sdk.h"

namespace services {
namespace {

// Each reads the value, and gives what the log is to show of it.

std::string Read(const RemoteConfigSdk& remote, std::string_view key, std::string& value) {
  return value = remote.GetText(key);
}

std::string Read(const RemoteConfigSdk& remote, std::string_view key, int& value) {
  return TextForm(value = int(remote.GetInteger(key)));
}

std::string Read(const RemoteConfigSdk& remote, std::string_view key, bool& value) {
  return TextForm(value = remote.GetBoolean(key));
}

std::string Read(const RemoteConfigSdk& remote, std::string_view key, float& value) {
  const std::string text = remote.GetText(key);
  // Read before the text is parsed, so an exception from the SDK rejects the value even if the
  // text alone would parse.
  const double number = remote.GetNumber(key);
  std::optional<float> narrowed = framework::StringExtend::ParseLeniently<float>(text);
  if (!narrowed) narrowed = engine::NarrowToFloat(number);
  // A double reaches much further than a float, whose largest value is about 3.4e38. If neither
  // way gives a float, this throw becomes an empty result in `ReadRemoteValue`.
  if (!narrowed) throw std::range_error(fmt::format("{} is beyond the range of a float", text));
  value = *narrowed;
  return fmt::format("{} | {} | {}", text, value, number);
}

std::string Read(const RemoteConfigSdk& remote, std::string_view key, std::vector<uint8_t>& value) {
  const std::string text = remote.GetText(key);
  value.assign(text.begin(), text.end());
  return fmt::format("{} bytes", value.size());
}

}  // namespace

template <class T>
std::optional<T> ReadRemoteValue(std::string_view key) {
  try {
    const RemoteConfigSdk& remote = Sdk<RemoteConfigSdk>();
    // Comes before the read, so an unknown key gives nothing rather than whatever the SDK returns
    // for it.
    if (std::ranges::count(remote.Keys(), key) == 0) {
      engine::LogWarning("-------> {}Remote: {} NOT FOUND", kFirebaseTag, key);
      return {};
    }
    T value{};
    // `Read` fills `value` while the arguments are evaluated, so removing this log line would
    // remove the read as well.
    engine::Log("-------> {}Remote: {} | {}", kFirebaseTag, key, Read(remote, key, value));
    return value;
  } catch (const std::exception& exception) {
    engine::LogError("{} Exception: {}", key, exception.what());
    engine::LogException(exception);
    return {};
  }
}

// The template's body is visible only in this source file. A further type needs a `Read` overload
// and a line here, or its callers will not link.
template std::optional<std::string> ReadRemoteValue(std::string_view);
template std::optional<int> ReadRemoteValue(std::string_view);
template std::optional<bool> ReadRemoteValue(std::string_view);
template std::optional<float> ReadRemoteValue(std::string_view);
template std::optional<std::vector<uint8_t>> ReadRemoteValue(std::string_view);

}  // namespace services
