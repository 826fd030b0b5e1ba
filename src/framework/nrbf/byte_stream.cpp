/*
 * Holds the parts of the byte stream that need more than a plain copy: checked counts, strings
 * with a packed length, and the growth and release of the output buffer.
 */
#include "framework/nrbf/byte_stream.h"

#include <algorithm>

namespace framework::nrbf {
namespace {

// A string's length is stored seven bits to a byte, lowest first; the top bit says that another byte follows.
constexpr int kLengthBits = 7;
constexpr int kMaxLengthBytes = 5;
constexpr std::size_t kMoreFollows = 0x80;

constexpr std::size_t kFirstBufferSize = 4096;

}  // namespace

std::size_t Input::GetCount() {
  const auto count = Get<std::int32_t>();
  if (count < 0) throw FormatError("a count is negative");
  return static_cast<std::size_t>(count);
}

std::string_view Input::GetString() {
  std::size_t length = 0;
  for (int index = 0; index < kMaxLengthBytes; ++index) {
    const std::size_t byte = Get<std::uint8_t>();
    length |= (byte & ~kMoreFollows) << (index * kLengthBits);
    // The view points into the input's own bytes, so it lasts only as long as they do.
    if (byte < kMoreFollows) return {reinterpret_cast<const char*>(Take(length)), length};
  }
  throw FormatError("a string's length is malformed");
}

void Output::PutString(std::string_view text) {
  std::size_t length = text.size();
  // For 300 bytes this writes 0xAC, the low seven bits 0x2C with the top bit set, then 2;
  // GetString adds 44 and 2 << 7 back to 300.
  for (; length >= kMoreFollows; length >>= kLengthBits) Put(static_cast<std::uint8_t>(length | kMoreFollows));
  Put(static_cast<std::uint8_t>(length));
  if (!text.empty()) PutBytes(text.data(), text.size());
}

std::vector<std::uint8_t> Output::Finish() {
  _buffer.resize(_size);
  return std::move(_buffer);
}

void Output::Grow(std::size_t extra) { _buffer.resize(std::max({kFirstBufferSize, 2 * _size, _size + extra})); }

}  // namespace framework::nrbf
