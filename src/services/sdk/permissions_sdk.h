/*
 * Lets the game check a platform permission by name, or request it and learn the answer through a
 * callback.
 */
#pragma once

#include <functional>
#include <string_view>

namespace services {

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

class PermissionsSdk {
 public:
  virtual ~PermissionsSdk() = default;

  virtual bool IsGranted(std::string_view permission) const = 0;
  virtual void Request(std::string_view permission, std::function<void(PermissionAnswer)> answer) = 0;
};

}  // namespace services
