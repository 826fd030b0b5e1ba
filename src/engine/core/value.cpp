/*
 * Holds a JSON value in a variant and converts it from and to text. Parsing is left to
 * `json::Read`, while writing rebuilds the value as an ordered nlohmann tree and dumps that. The
 * typed accessors go through `Expect`, which throws when the variant holds another type; `Find`
 * and `Get` report a missing member without throwing. Objects are vectors of pairs, so a lookup
 * walks them from the front.
 */
#include "engine/core/value.h"

#include <fmt/core.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/core/json_reader.h"
#include "engine/core/math.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const Value& value) {
  if (value.IsBool()) return value.AsBool();
  // Asked before `IsNumber`, which is true for integers as well: as a double, 9007199254740993
  // would lose its last digit.
  if (value.IsInteger()) return value.AsInteger();
  if (value.IsNumber()) return value.AsNumber();
  if (value.IsString()) return value.AsString();
  if (value.IsArray()) {
    Json items = Json::array();
    for (const Value& item : value.AsArray()) items.push_back(ToJson(item));
    return items;
  }
  if (value.IsObject()) {
    Json members = Json::object();
    // If a key occurs twice, the later value ends up in the place of the first, whereas `Find`
    // returns the first.
    for (const auto& [key, member] : value.AsObject()) members[key] = ToJson(member);
    return members;
  }
  return {};
}

}  // namespace

Value::Value() = default;
Value::Value(bool value) : _data(value) {}
// The tag keeps an `int64_t` from choosing the integral template again, which delegates to this
// constructor.
Value::Value(std::in_place_t, int64_t value) : _data(value) {}
Value::Value(double value) : _data(value) {}
Value::Value(const char* text) : _data(std::string(text)) {}
Value::Value(std::string text) : _data(std::move(text)) {}
Value::Value(Array items) : _data(std::move(items)) {}
Value::Value(Members members) : _data(std::move(members)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::Parse(std::string_view json) { return ParseTop(json, {}); }

Value Value::ParseTop(std::string_view json, std::initializer_list<std::string_view> leftOut) {
  return json::Read(json, leftOut);
}

// Bytes that are not valid UTF-8 are replaced rather than thrown on, so `Expect` can quote any
// text in its message.
std::string Value::Dump() const { return ToJson(*this).dump(-1, ' ', false, Json::error_handler_t::replace); }

template <class T>
const T& Value::Expect(const char* kind) const {
  if (const T* held = std::get_if<T>(&_data)) return *held;
  throw std::runtime_error(fmt::format("expected {}, found {:.60}", kind, Dump()));
}

bool Value::AsBool() const { return Expect<bool>("true or false"); }
int64_t Value::AsInteger() const { return Expect<int64_t>("a whole number"); }
double Value::AsNumber() const { return IsInteger() ? double(AsInteger()) : Expect<double>("a number"); }
float Value::AsFloat() const {
  const std::optional<float> number = NarrowToFloat(AsNumber());
  if (!number) throw std::runtime_error(fmt::format("expected a number that fits a float, found {:.60}", Dump()));
  return *number;
}
const std::string& Value::AsString() const { return Expect<std::string>("a text"); }
const Value::Array& Value::AsArray() const { return Expect<Array>("a list"); }
Value::Array& Value::AsArray() { return const_cast<Array&>(std::as_const(*this).AsArray()); }
const Value::Members& Value::AsObject() const { return Expect<Members>("an object"); }
Value::Members& Value::AsObject() { return const_cast<Members&>(std::as_const(*this).AsObject()); }

const Value* Value::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  for (const auto& [name, member] : AsObject()) {
    if (name == key) return &member;
  }
  return nullptr;
}

Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

const Value& Value::Get(std::string_view key) const {
  // One null shared by all callers, so the reference stays valid after the call.
  static const Value kNull;
  const Value* member = Find(key);
  return member ? *member : kNull;
}

Value& Value::operator[](std::string_view key) {
  // Only null turns into an object. For a number or a text, `Find` returns null and `AsObject`
  // below throws.
  if (IsNull()) _data = Members();
  Value* member = Find(key);
  // Adding a member can move the others, so references taken earlier may no longer be valid.
  return member ? *member : AsObject().emplace_back(key, Value()).second;
}

void Value::Erase(std::string_view key) {
  std::erase_if(AsObject(), [key](const Member& member) { return member.first == key; });
}

// {"a":1,"b":2} merged with {"a":null,"c":3} becomes {"b":2,"c":3}.
void Value::Merge(const Value& patch) {
  if (!patch.IsObject()) {
    *this = patch;
    return;
  }
  if (!IsObject()) _data = Members();
  // A member that is new here starts as null and is merged too, so nulls deeper in the patch are
  // not stored: {"a":{"b":null}} laid over {} gives {"a":{}}.
  for (const auto& [key, member] : patch.AsObject()) member.IsNull() ? Erase(key) : (*this)[key].Merge(member);
}

bool Value::operator==(const Value& other) const {
  // An integer and a double compare as doubles, so 1 equals 1.0. Two objects are equal only if
  // their members also come in the same order.
  return IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger() ? AsNumber() == other.AsNumber()
                                                                            : _data == other._data;
}

}  // namespace engine
