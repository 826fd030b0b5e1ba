/*
 * Converts between UTF-8 and code points through utf8proc, and builds case mapping on that round
 * trip; splitting, trimming and replacing work on the bytes directly.
 */
#include "engine/core/text.h"

#include <utf8proc.h>

namespace engine {
namespace {

// Maps one character to one, though its length in bytes may change. Malformed input comes back
// with replacement characters.
std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
  std::u32string characters = DecodeUtf8(text);
  for (char32_t& character : characters) character = char32_t(map(utf8proc_int32_t(character)));
  return EncodeUtf8(characters);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    utf8proc_int32_t character = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
    characters += length > 0 ? char32_t(character) : U'\uFFFD';
    // A bad byte is skipped alone, so decoding resumes at the next one and the loop always
    // advances.
    text.remove_prefix(length > 0 ? size_t(length) : 1);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    utf8proc_uint8_t bytes[4];
    // A value beyond Unicode's range encodes to 0 bytes and adds nothing.
    text.append(bytes, bytes + utf8proc_encode_char(utf8proc_int32_t(character), bytes));
  }
  return text;
}

bool IsLetterOrDigit(char32_t character) {
  const utf8proc_category_t category = utf8proc_category(utf8proc_int32_t(character));
  // Relies on the letter categories being adjacent in utf8proc's enumeration.
  return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) || category == UTF8PROC_CATEGORY_ND;
}

std::string ToUpper(std::string_view text) { return MapCharacters(text, utf8proc_toupper); }

std::string ToLower(std::string_view text) { return MapCharacters(text, utf8proc_tolower); }

// The pieces point into `text`, which must outlive them. "a,,b" gives "a", "" and "b"; empty text
// gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match forever. Inserted text is not searched again, so replacing "a"
  // with "aa" ends.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

}  // namespace engine
