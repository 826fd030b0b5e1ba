#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/value.h"

namespace sandbox {

/// The file `name` in the sandbox's folder below the home folder. Nothing in a run that stores nothing.
std::optional<std::filesystem::path> SandboxFile(std::string_view name);
/// Throws if the file cannot be read or is malformed.
engine::Value ReadJson(const std::filesystem::path& file);

}  // namespace sandbox
