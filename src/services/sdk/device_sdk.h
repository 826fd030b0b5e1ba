#pragma once

#include <string>

namespace services {

class DeviceSdk {
 public:
  virtual ~DeviceSdk() = default;

  virtual std::string UniqueIdentifier() = 0;
  /// Such as "Android".
  virtual std::string PlatformName() const = 0;
};

}  // namespace services
