#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// All text is UTF-8, and numbers are written with a full stop whatever the locale.
namespace engine {

/// A byte that is no valid UTF-8 becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// A letter or a decimal digit of any script.
bool IsLetterOrDigit(char32_t character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Empty pieces are kept, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// Without white space at either end.
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The number that the whole of `text` spells, if it does and it fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return {};
  return number;
}

}  // namespace engine
