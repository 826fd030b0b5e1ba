#pragma once

#include <set>

#include "services/sdk/device_sdk.h"
#include "services/sdk/permissions_sdk.h"
#include "services/sdk/reachability_sdk.h"

namespace sandbox {

class LocalDevice : public services::DeviceSdk {
 public:
  std::string UniqueIdentifier() override { return "sandbox-device"; }
  std::string PlatformName() const override { return "Sandbox"; }
};

class LocalReachability : public services::ReachabilitySdk {
 public:
  services::Reachability Current() const override;
};

/// Answers for the player, as its section of the settings says. What is granted stays so for the run.
class LocalPermissions : public services::PermissionsSdk {
 public:
  bool IsGranted(std::string_view permission) const override { return _granted.contains(permission); }
  void Request(std::string_view permission, std::function<void(services::PermissionAnswer)> answer) override;

 private:
  std::set<std::string, std::less<>> _granted;
};

}  // namespace sandbox
