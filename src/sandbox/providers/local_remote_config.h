#pragma once

#include "services/sdk/remote_config_sdk.h"

namespace sandbox {

/// Serves the settings' "remoteConfig". It keeps no cache, so that an edit shows at the next launch.
class LocalRemoteConfig : public services::RemoteConfigSdk {
 public:
  void SetDefaults(const engine::Value::Members& defaults, services::TaskCallback done) override;
  void Fetch(double cacheExpirationHours, services::TaskCallback done) override;
  services::FetchInfo LastFetch() const override { return _lastFetch; }
  void Activate(services::TaskCallback done) override;

  std::vector<std::string> Keys() const override;
  std::string GetText(std::string_view key) const override;
  int64_t GetInteger(std::string_view key) const override;
  double GetNumber(std::string_view key) const override;
  bool GetBoolean(std::string_view key) const override;

 private:
  engine::Value _defaults = engine::Value::Members();
  engine::Value _fetched = engine::Value::Members();
  engine::Value _active = engine::Value::Members();
  services::FetchInfo _lastFetch;
};

}  // namespace sandbox
