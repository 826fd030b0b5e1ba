#pragma once

#include <string>

namespace ads {

/// Asks for the system's permissions, and remembers the answers in the preferences.
class Permissions {
 public:
  /// Does nothing once the permission is granted, or the player has asked not to be asked again.
  static void RequestPermission(const std::string& permission);
  /// Whether the player has given a final answer.
  static bool IsRequest(const std::string& permission);
};

}  // namespace ads
