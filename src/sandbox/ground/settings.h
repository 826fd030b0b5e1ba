#pragma once

#include <string_view>

#include "engine/core/value.h"

namespace sandbox {

/// The asset "Settings/Sandbox" with the home folder's "sandbox/settings.json" laid over it, read at the start. Every
/// key of the asset is there and has the asset's type: a file that would change that is refused whole.
const engine::Value& Settings();
/// One key of a service's section: `Setting("ads", "fill").AsBool()`.
inline const engine::Value& Setting(std::string_view section, std::string_view key) {
  return Settings().Get(section).Get(key);
}
inline bool IsOnline() { return Settings().Get("online").AsBool(); }

/// Lays more over them, for the rest of the run. Throws, and changes nothing, if a value has the wrong type.
void OverrideSettings(const engine::Value& patch);

void StartSettings();

}  // namespace sandbox
