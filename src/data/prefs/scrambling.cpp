/*
 * Encodes text as Base64, reverses the result and encodes it again. Decoding undoes the same steps
 * from the outside in, and gives none as soon as either layer is malformed.
 */
#include "data/prefs/scrambling.h"

#include <algorithm>

namespace data {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kFill = '=';
constexpr int kByteBits = 8;
constexpr int kDigitBits = 6;
constexpr size_t kDigitsPerGroup = 4;
constexpr size_t kMostFills = 2;

std::string ToBase64(std::string_view bytes) {
  std::string text;
  unsigned bits = 0;
  int pending = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << kByteBits | byte;
    // "A" is 65, or 01000001: its first six bits are 16, the digit "Q", and two bits wait for the
    // next byte.
    for (pending += kByteBits; pending >= kDigitBits; pending -= kDigitBits) {
      // Bits already used are left to shift out of the top; the modulo by 64 keeps just the newest
      // six.
      text += kAlphabet[(bits >> (pending - kDigitBits)) % kAlphabet.size()];
    }
  }
  if (pending > 0) text += kAlphabet[(bits << (kDigitBits - pending)) % kAlphabet.size()];
  while (text.size() % kDigitsPerGroup != 0) text += kFill;
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  // Where there is nothing but fill, the search gives npos, and npos + 1 wraps to 0: no digits.
  const std::string_view digits = text.substr(0, text.find_last_not_of(kFill) + 1);
  if (text.size() % kDigitsPerGroup != 0 || text.size() - digits.size() > kMostFills) return {};

  std::string bytes;
  unsigned bits = 0;
  int pending = 0;
  for (const char digit : digits) {
    const size_t value = kAlphabet.find(digit);
    // This also refuses a fill character between digits.
    if (value == kAlphabet.npos) return {};
    bits = bits << kDigitBits | unsigned(value);
    pending += kDigitBits;
    if (pending >= kByteBits) bytes += char(bits >> (pending -= kByteBits));
  }
  return bytes;
}

std::string Reversed(std::string text) {
  std::ranges::reverse(text);
  return text;
}

}  // namespace

std::string Encrypt(std::string_view text) { return ToBase64(Reversed(ToBase64(text))); }

std::optional<std::string> Decrypt(std::string_view scrambled) {
  const std::optional<std::string> reversed = FromBase64(scrambled);
  return reversed ? FromBase64(Reversed(*reversed)) : std::nullopt;
}

}  // namespace data
