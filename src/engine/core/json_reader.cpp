#include "engine/core/json_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace engine::json {
namespace {

using Json = nlohmann::ordered_json;

/// Of containers around a value or a key.
constexpr int kMaxDepth = 100;
constexpr uint64_t kMostNegative = uint64_t(INT64_MAX) + 1;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr uint8_t kSpace = 1;
constexpr uint8_t kPlain = 2;  ///< Stands for itself in a text.

/// A look-up, for the loops over whitespace and texts take most of the time.
constexpr std::array<uint8_t, 256> kKinds = [] {
  std::array<uint8_t, 256> kinds{};
  for (int c = 0x20; c < 0x80; ++c) kinds[c] = kPlain;
  kinds['"'] = kinds['\\'] = 0;
  for (const char c : {' ', '\n', '\r', '\t'}) kinds[uint8_t(c)] |= kSpace;
  return kinds;
}();

bool Is(uint8_t kind, char c) { return (kKinds[uint8_t(c)] & kind) != 0; }

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendUtf8(std::string& text, uint32_t code) {
  if (code < 0x80) {
    text += char(code);
  } else if (code < 0x800) {
    text += char(0xC0 | (code >> 6));
    text += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    text += char(0xE0 | (code >> 12));
    text += char(0x80 | ((code >> 6) & 0x3F));
    text += char(0x80 | (code & 0x3F));
  } else {
    text += char(0xF0 | (code >> 18));
    text += char(0x80 | ((code >> 12) & 0x3F));
    text += char(0x80 | ((code >> 6) & 0x3F));
    text += char(0x80 | (code & 0x3F));
  }
}

/// The length of the well-formed UTF-8 sequence of more than one byte at `at`, or 0.
int Utf8Length(const char* at, const char* end) {
  const auto byte = [&](int index) { return end - at > index ? uint8_t(at[index]) : 0; };
  const auto within = [](uint8_t value, uint8_t low, uint8_t high) { return value >= low && value <= high; };
  const uint8_t lead = byte(0);
  // The second byte's range depends on the first, so that no sequence is overlong or a surrogate or beyond U+10FFFF.
  uint8_t low = 0x80;
  uint8_t high = 0xBF;
  int length = 0;
  if (within(lead, 0xC2, 0xDF)) {
    length = 2;
  } else if (within(lead, 0xE0, 0xEF)) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (within(lead, 0xF0, 0xF4)) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (!within(byte(1), low, high)) return 0;
  for (int index = 2; index < length; ++index) {
    if (!within(byte(index), 0x80, 0xBF)) return 0;
  }
  return length;
}

class Reader {
 public:
  Reader(std::string_view json, LeftOut leftOut)
      : _at(json.data()), _end(json.data() + json.size()), _leftOut(leftOut) {}

  bool Document(Value& value) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (std::string_view(_at, _end).starts_with(kByteOrderMark)) _at += kByteOrderMark.size();
    // As for the library, a zero byte ends the text.
    return Space() && Element<true>(&value, 0) && Space() && (_at == _end || *_at == '\0');
  }

 private:
  /// Whitespace and comments.
  bool Space() {
    while (true) {
      while (_at != _end && Is(kSpace, *_at)) ++_at;
      if (_at == _end || *_at != '/') return true;
      if (_end - _at < 2) return false;
      const std::string_view rest(_at + 2, _end);
      size_t length = 0;
      if (_at[1] == '/') {
        length = std::min(rest.find_first_of("\r\n"), rest.size());
      } else if (_at[1] == '*') {
        length = rest.find("*/");
        if (length == rest.npos) return false;
        length += 2;
      } else {
        return false;
      }
      if (rest.substr(0, length).find('\0') != rest.npos) return false;
      _at += 2 + length;
    }
  }

  bool Take(char c) {
    if (_at == _end || *_at != c) return false;
    ++_at;
    return true;
  }

  bool Literal(std::string_view word) {
    if (!std::string_view(_at, _end).starts_with(word)) return false;
    _at += word.size();
    return true;
  }

  /// With `kKeep` false, `value` is null and the element is only checked.
  template <bool kKeep>
  bool Element(Value* value, int depth) {
    if (depth > kMaxDepth || _at == _end) return false;
    switch (*_at) {
      case '{':
        return Object<kKeep>(value, depth);
      case '[':
        return Array<kKeep>(value, depth);
      case '"': {
        std::string text;
        if (!Text<kKeep>(text)) return false;
        if constexpr (kKeep) *value = std::move(text);
        return true;
      }
      case 't':
        if constexpr (kKeep) *value = true;
        return Literal("true");
      case 'f':
        if constexpr (kKeep) *value = false;
        return Literal("false");
      case 'n':
        if constexpr (kKeep) *value = Value();
        return Literal("null");
      default:
        return Number<kKeep>(value);
    }
  }

  /// The rest of a list that began at `_at` and ends with `close`: items that `item()` reads, apart by commas.
  template <class Item>
  bool List(char close, Item item) {
    ++_at;
    if (!Space()) return false;
    if (Take(close)) return true;
    do {
      if (!item() || !Space()) return false;
    } while (Take(',') && Space());
    return Take(close);
  }

  template <bool kKeep>
  bool Object(Value* value, int depth) {
    Value::Members members;
    const bool isRead = List('}', [&] {
      std::string key;
      if (_at == _end || *_at != '"' || !Text<kKeep>(key) || !Space() || !Take(':') || !Space()) return false;
      if (kKeep && (depth > 0 || std::ranges::count(_leftOut, key) == 0)) {
        const auto known = std::ranges::find(members, key, &Value::Member::first);
        Value& member = known != members.end() ? known->second : members.emplace_back(std::move(key), Value()).second;
        return Element<kKeep>(&member, depth + 1);
      }
      return Element<false>(nullptr, depth + 1);
    });
    if (!isRead) return false;
    if constexpr (kKeep) *value = std::move(members);
    return true;
  }

  template <bool kKeep>
  bool Array(Value* value, int depth) {
    Value::Array items;
    const bool isRead = List(']', [&] { return Element<kKeep>(kKeep ? &items.emplace_back() : nullptr, depth + 1); });
    if (!isRead) return false;
    if constexpr (kKeep) *value = std::move(items);
    return true;
  }

  template <bool kKeep>
  bool Text(std::string& text) {
    ++_at;
    while (true) {
      const char* run = _at;
      while (_at != _end && Is(kPlain, *_at)) ++_at;
      if (kKeep) text.append(run, _at);
      if (_at == _end) return false;
      if (*_at == '"') {
        ++_at;
        return true;
      }
      if (*_at == '\\') {
        if (!Escape<kKeep>(text)) return false;
        continue;
      }
      const int length = Utf8Length(_at, _end);
      if (length == 0) return false;  // Also a control character.
      if (kKeep) text.append(_at, size_t(length));
      _at += length;
    }
  }

  template <bool kKeep>
  bool Escape(std::string& text) {
    if (_end - _at < 2) return false;
    const char kind = _at[1];
    _at += 2;
    constexpr std::string_view kPlain = "\"\\/bfnrt";
    constexpr std::string_view kMeant = "\"\\/\b\f\n\r\t";
    if (const size_t plain = kPlain.find(kind); plain != kPlain.npos) {
      if (kKeep) text += kMeant[plain];
      return true;
    }
    if (kind != 'u') return false;
    int code = CodeUnit();
    if (code >= 0xDC00 && code <= 0xDFFF) return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
      if (!Take('\\') || !Take('u')) return false;
      const int low = CodeUnit();
      if (low < 0xDC00 || low > 0xDFFF) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    if (code < 0) return false;
    if (kKeep) AppendUtf8(text, uint32_t(code));
    return true;
  }

  /// The four hexadecimal digits after "\u", or -1.
  int CodeUnit() {
    if (_end - _at < 4) return -1;
    int code = 0;
    for (int index = 0; index < 4; ++index) {
      const int digit = HexDigit(*_at++);
      if (digit < 0) return -1;
      code = code * 16 + digit;
    }
    return code;
  }

  bool Digits() {
    if (_at == _end || !IsDigit(*_at)) return false;
    while (_at != _end && IsDigit(*_at)) ++_at;
    return true;
  }

  template <bool kKeep>
  bool Number(Value* value) {
    const char* start = _at;
    const bool negative = Take('-');
    if (!Take('0') && !Digits()) return false;
    bool whole = true;
    if (Take('.')) {
      if (!Digits()) return false;
      whole = false;
    }
    if (Take('e') || Take('E')) {
      if (!Take('+')) Take('-');
      if (!Digits()) return false;
      whole = false;
    }
    // A skipped number is read too, for the library refuses one beyond the range of a double.
    uint64_t magnitude = 0;
    if (whole && std::from_chars(start + negative, _at, magnitude).ec == std::errc()) {
      if (!negative && magnitude <= uint64_t(INT64_MAX)) return Keep<kKeep>(value, int64_t(magnitude));
      // A whole number beyond the signed range would wrap round to a negative one.
      if (!negative) return Keep<kKeep>(value, double(magnitude));
      if (magnitude <= kMostNegative) {
        return Keep<kKeep>(value, magnitude == kMostNegative ? INT64_MIN : -int64_t(magnitude));
      }
    }
    // Correctly rounded, as the C library's reading is. A number out of range is left to the library: it refuses
    // one too large and takes one too small as zero.
    double number = 0;
    const auto [end, error] = std::from_chars(start, _at, number);
    return error == std::errc() && end == _at && Keep<kKeep>(value, number);
  }

  template <bool kKeep, class Held>
  static bool Keep(Value* value, Held number) {
    if constexpr (kKeep) *value = number;
    return true;
  }

  const char* _at;
  const char* _end;
  LeftOut _leftOut;
};

Value FromJson(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  // A whole number beyond the signed range would wrap round to a negative one.
  if (json.is_number_unsigned() && json.get<uint64_t>() > uint64_t(INT64_MAX)) return json.get<double>();
  if (json.is_number_integer()) return json.get<int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_array()) {
    Value::Array items;
    for (const Json& item : json) items.push_back(FromJson(item));
    return items;
  }
  if (json.is_object()) {
    Value::Members members;
    for (const auto& member : json.items()) members.emplace_back(member.key(), FromJson(member.value()));
    return members;
  }
  return {};
}

}  // namespace

std::optional<Value> ReadDirectly(std::string_view json, LeftOut leftOut) {
  Value value;
  if (Reader(json, leftOut).Document(value)) return value;
  return {};
}

Value ReadByLibrary(std::string_view json, LeftOut leftOut) {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw std::runtime_error("nested too deeply");
    return true;
  };
  try {
    Value value = FromJson(Json::parse(json, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true));
    for (const std::string_view key : leftOut) {
      if (value.IsObject()) value.Erase(key);
    }
    return value;
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();  // "[json.exception.<id>] <what is wrong>"
    throw std::runtime_error(std::string(message.substr(message.find(' ') + 1)));
  }
}

}  // namespace engine::json
