/*
 * Reads the hex digits as one 32-bit number with red in the top byte, then splits it into
 * channels.
 */
#include "engine/core/color.h"

#include <charconv>
#include <cstdint>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
  // "#336699" becomes 0x336699FF, which is opaque.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto byte = [bits](int shift) { return int(bits >> shift & 0xFF); };
  return FromBytes(byte(24), byte(16), byte(8), byte(0));
}

}  // namespace engine
