#pragma once

#include <string_view>

namespace ads {

/// An entry of the debug switchboard.
struct DebugSwitch {
  /// Null for an unknown name.
  static const DebugSwitch* Find(std::string_view name);

  std::string_view name;
  void (*trigger)(bool isOn);
  bool (*read)() = nullptr;  ///< Null for an action, which has no state.
};

}  // namespace ads
