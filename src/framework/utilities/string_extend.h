#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/text.h"

namespace framework::StringExtend {

/// The most characters that a player may type into a name. A file may bring no longer one.
inline constexpr std::size_t kLongestName = 32;
/// A name with what the game puts before it, as "Custom" before a level's name in the key of its record.
inline constexpr std::size_t kLongestKey = 2 * kLongestName;

/// A name as an identifier: "STAGE 3" gives "stage_3".
std::string RegexToId(std::string_view text);

/// The letters and digits of any script, and the spaces: all that a player may put into a name.
std::string OnlyLettersDigitsAndSpaces(std::string_view text);

/// A flag as preferences, reports and the log spell it.
constexpr const char* Spelled(bool flag) { return flag ? "True" : "False"; }

/// A finite number as a person might write it: white space around it and a plus sign are allowed.
template <class Number>
std::optional<Number> ParseLeniently(std::string_view text) {
  text = engine::Trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  const std::optional<Number> number = engine::ParseNumber<Number>(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace framework::StringExtend
