#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/core/value.h"

namespace engine::json {

/// Names of members of the top object that are checked but not kept.
using LeftOut = std::initializer_list<std::string_view>;

/// Reads `json` by the library's rules, straight into values: comments and a byte order mark are allowed, a repeated
/// key keeps its first place and its last value, and containers nest 100 deep at most. A malformed text throws a
/// `std::runtime_error` that names its line and column.
Value Read(std::string_view json, LeftOut leftOut = {});

}  // namespace engine::json
