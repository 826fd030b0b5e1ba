#pragma once

#include "services/sdk/attribution_sdk.h"

namespace sandbox {

/// Takes every installation for an organic one. Keys and tokens stay out of what it records.
class LocalAttribution : public services::AttributionSdk {
 public:
  void SetDebug(bool isDebug) override { _isDebug = isDebug; }
  void WaitForTrackingAuthorization(int seconds) override { _authorizationPatience = seconds; }
  void Init(std::string_view devKey, std::string_view appleAppId, services::ConversionListener* listener,
            engine::Lifetime listenerLife) override;
  void Start() override;

  std::string InstallId() override { return "sandbox-install"; }
  void SetUninstallToken(std::string_view pushToken) override;
  void SendEvent(std::string_view name, const engine::Value::Members& values) override;

  void StartAdRevenue(bool isDebug) override;
  void LogAdRevenue(const services::AdRevenue& revenue) override;

 private:
  void AnswerConversion();

  services::ConversionListener* _listener = nullptr;
  engine::Lifetime _listenerLife;
  std::string _appleAppId;
  std::string _uninstallToken;
  int _authorizationPatience = 0;
  bool _hasDevKey = false;
  bool _isDebug = false;
  bool _isStarted = false;
  bool _isAdRevenueStarted = false;
};

}  // namespace sandbox
