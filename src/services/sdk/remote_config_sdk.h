#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/value.h"
#include "services/sdk/task.h"

namespace services {

/// How the latest fetch went.
struct FetchInfo {
  enum class Status { None, Success, Failure, Pending };
  enum class FailureReason { Invalid, Throttled, Error };

  Status status = Status::None;
  FailureReason failureReason = FailureReason::Invalid;
  engine::DateTime fetchTime;
  engine::DateTime throttledUntil;
};

/// Keyed values from a server. What is fetched hides the defaults only once it has been activated.
class RemoteConfigSdk {
 public:
  virtual ~RemoteConfigSdk() = default;

  virtual void SetDefaults(const engine::Value::Members& defaults, TaskCallback done) = 0;
  /// Values that were fetched less than `cacheExpirationHours` ago will do.
  virtual void Fetch(double cacheExpirationHours, TaskCallback done) = 0;
  virtual FetchInfo LastFetch() const = 0;
  virtual void Activate(TaskCallback done) = 0;

  virtual std::vector<std::string> Keys() const = 0;
  // Every value is a text. One that cannot be read as what is asked for throws an `SdkException`.
  virtual std::string GetText(std::string_view key) const = 0;
  virtual int64_t GetInteger(std::string_view key) const = 0;
  virtual double GetNumber(std::string_view key) const = 0;
  virtual bool GetBoolean(std::string_view key) const = 0;
};

}  // namespace services
