#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/core/value.h"

namespace engine::json {

/// Names of members of the top object that are checked but not kept.
using LeftOut = std::initializer_list<std::string_view>;

/// Reads `json` straight into values, by the library's rules: comments, a byte order mark, the same depth limit, a
/// repeated key keeping its first place and its last value, numbers as the library gives them. It takes no text that
/// the library refuses; it gives nothing for a malformed text, and for the rare one that it leaves to the library (a
/// number out of its range, a zero byte in a comment).
std::optional<Value> ReadDirectly(std::string_view json, LeftOut leftOut = {});

/// The library's own reading, which names the line and column of what is wrong.
Value ReadByLibrary(std::string_view json, LeftOut leftOut = {});

}  // namespace engine::json
