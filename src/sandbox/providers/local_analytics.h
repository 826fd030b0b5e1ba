#pragma once

#include "services/sdk/analytics_sdk.h"
#include "services/sdk/crash_report_sdk.h"

namespace sandbox {

/// Records offline too, where a real one would keep its events for later.
class LocalAnalytics : public services::AnalyticsSdk {
 public:
  void CheckAndFixDependencies(std::function<void(std::optional<services::DependencyStatus>)> answer) override;
  void SetCollectionEnabled(bool enabled) override { _isCollecting = enabled; }
  void LogEvent(std::string_view name, const engine::Value::Members& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;

 private:
  bool _isCollecting = true;
};

class LocalCrashReports : public services::CrashReportSdk {
 public:
  void LogException(const std::exception& exception) override;
};

}  // namespace sandbox
