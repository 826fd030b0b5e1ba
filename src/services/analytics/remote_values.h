#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

/// The remote value of `key`, which is logged. Nothing, with a line in the log, for an unknown key or a value that is
/// no `T`. `T` is `std::string`, `int`, `bool`, `float` or `std::vector<uint8_t>`.
template <class T>
std::optional<T> ReadRemoteValue(std::string_view key);

}  // namespace services
