#pragma once

#include <exception>

namespace services {

class CrashReportSdk {
 public:
  virtual ~CrashReportSdk() = default;

  /// Reports an exception that the game has survived.
  virtual void LogException(const std::exception& exception) = 0;
};

}  // namespace services
