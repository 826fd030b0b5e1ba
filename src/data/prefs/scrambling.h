#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace data {

/// Keeps a preference from being read or edited at a glance. There is no secret in it, so it protects nothing.
std::string Encrypt(std::string_view text);

/// None if `scrambled` cannot have come from `Encrypt`.
std::optional<std::string> Decrypt(std::string_view scrambled);

}  // namespace data
