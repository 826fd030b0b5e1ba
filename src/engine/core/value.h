#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value whose objects keep their order. Reading it as what it is not throws.
class Value {
 public:
  using Array = std::vector<Value>;
  using Member = std::pair<std::string, Value>;
  using Members = std::vector<Member>;

  Value();
  Value(bool value);
  template <std::integral Integer>
  Value(Integer value) : Value(std::in_place, int64_t(value)) {}
  Value(double value);
  Value(const char* text);
  Value(std::string text);
  Value(Array items);
  Value(Members members);
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  /// Comments are allowed. Throws, naming line and column, if `json` is malformed.
  static Value Parse(std::string_view json);
  /// The same without the members of the top object that have these names: they are checked, but not kept. For
  /// reading a few fields of a long file.
  static Value ParseTop(std::string_view json, std::initializer_list<std::string_view> leftOut);
  /// As JSON on one line.
  std::string Dump() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(_data); }
  bool IsBool() const { return std::holds_alternative<bool>(_data); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(_data); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_data); }
  bool IsString() const { return std::holds_alternative<std::string>(_data); }
  bool IsArray() const { return std::holds_alternative<Array>(_data); }
  bool IsObject() const { return std::holds_alternative<Members>(_data); }

  bool AsBool() const;
  int64_t AsInteger() const;
  double AsNumber() const;
  /// A number that a float can hold; one beyond its range throws rather than becoming infinity.
  float AsFloat() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  Array& AsArray();
  const Members& AsObject() const;
  Members& AsObject();

  /// The member of that name; null if there is none or this is no object.
  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  /// The member of that name, or a null value.
  const Value& Get(std::string_view key) const;
  /// The member of that name, added if need be. A null value becomes an object.
  Value& operator[](std::string_view key);
  void Erase(std::string_view key);
  /// Lays `patch` over this: objects key by key, where null removes; anything else replaces.
  void Merge(const Value& patch);

  bool operator==(const Value& other) const;

 private:
  Value(std::in_place_t, int64_t value);
  template <class T>
  const T& Expect(const char* kind) const;

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> _data;
};

}  // namespace engine
