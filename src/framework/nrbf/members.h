#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>

#include "engine/core/date_time.h"
#include "engine/core/names.h"
#include "framework/nrbf/format.h"
#include "framework/nrbf/stored_class.h"
#include "framework/utilities/string_extend.h"

namespace framework::nrbf {

enum class Kind { Primitive, String, Boxed, TypeReference, Record, Nullable, Array, List, Dictionary };

inline constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max();

/// What the codec knows of a C++ type. Working from these keeps the reader and the writer free of templates.
struct Type {
  Kind kind;
  std::size_t size;
  Primitive primitive = Primitive::None;

  // A record. An enumeration and a dictionary's entry are records too.
  StoredClass stored = {};
  bool isEnum = false;
  const Type* key = nullptr;    ///< Of an entry.
  const Type* value = nullptr;  ///< Of an entry.
  void (*listMembers)(void* record, Members& members) = nullptr;
  void* (*blank)() = nullptr;  ///< A default-made instance, not to be changed. Only for records stored by value.

  // A container of adjacent items. A nullable holds one or none.
  const Type* item = nullptr;
  std::size_t (*count)(void* container) = nullptr;
  void* (*items)(void* container) = nullptr;
  void (*reset)(void* container, std::size_t count) = nullptr;  ///< Leaves `count` default-made items.

  /// Characters of a string, items of an array or a list: a stream that holds more is refused before they are copied.
  std::size_t longest = kUnbounded;
  /// Of a record: throws FormatError where a well-formed record holds more than the game can take.
  void (*check)(const void* record) = nullptr;

  void* ItemAt(void* container, std::size_t index) const {
    return static_cast<std::byte*>(items(container)) + index * item->size;
  }
};

template <class T>
constexpr Type DescribeType();

template <class T>
inline constexpr Type kTypeOf = DescribeType<T>();

/// `T` as a stream may give it at most `kLongest` characters of a string, or items of an array or a list: a longer
/// one is refused before anything is made of it. A bound on a nullable member bounds what it holds.
template <class T, std::size_t kLongest>
constexpr Type DescribeBounded();

template <class T, std::size_t kLongest>
inline constexpr Type kBoundedTypeOf = DescribeBounded<T, kLongest>();

/// Where nothing is bounded, the type itself: the writer tells classes apart by the address of their type.
template <class T, std::size_t kLongest>
constexpr const Type& TypeOf() {
  if constexpr (kLongest == kUnbounded) {
    return kTypeOf<T>;
  } else {
    return kBoundedTypeOf<T, kLongest>;
  }
}

/// Receives a record's members, in stored order.
class Members {
 public:
  /// `member` must live in the record itself: the writer comes back to it after `ListMembers` has returned.
  template <class T>
  void Add(std::string_view name, T& member) {
    Visit(name, kTypeOf<T>, &member);
  }
  /// A member of which a stream may give no more than `kLongest` characters or items.
  template <std::size_t kLongest, class T>
  void Add(std::string_view name, T& member) {
    Visit(name, TypeOf<T, kLongest>(), &member);
  }
  /// A text or an optional one that names something, which no stream may make longer than a name can be typed.
  template <std::size_t kLongest = StringExtend::kLongestName, class T>
  void AddName(std::string_view name, T& member) {
    Add<kLongest>(name, member);
  }

  virtual void Visit(std::string_view name, const Type& type, void* member) = 0;

 protected:
  ~Members() = default;
};

/// Calls `visit(name, type, member)` for each member of a record.
template <class Visitor>
void ForEachMember(const Type& type, void* record, Visitor visit) {
  struct Adapter final : Members {
    explicit Adapter(Visitor& visitor) : call(visitor) {}
    void Visit(std::string_view name, const Type& memberType, void* member) override { call(name, memberType, member); }
    Visitor& call;
  } adapter(visit);
  type.listMembers(record, adapter);
}

/// Whether a text has more characters than `type` allows.
inline bool IsTooLong(const Type& type, std::string_view utf8) {
  constexpr std::uint8_t kContinuationMask = 0xC0;
  constexpr std::uint8_t kContinuation = 0x80;
  const auto isFirstByte = [](char byte) { return (byte & kContinuationMask) != kContinuation; };
  return utf8.size() > type.longest && std::size_t(std::ranges::count_if(utf8, isFirstByte)) > type.longest;
}

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIs<Template<Arguments...>, Template> = true;

template <class T>
inline constexpr Primitive kPrimitiveOf = std::is_same_v<T, bool>               ? Primitive::Boolean
                                          : std::is_same_v<T, std::uint8_t>     ? Primitive::Byte
                                          : std::is_same_v<T, std::int32_t>     ? Primitive::Int32
                                          : std::is_same_v<T, std::int64_t>     ? Primitive::Int64
                                          : std::is_same_v<T, float>            ? Primitive::Single
                                          : std::is_same_v<T, engine::DateTime> ? Primitive::DateTime
                                                                                : Primitive::None;

template <class T>
T& As(void* object) {
  return *static_cast<T*>(object);
}

template <class T>
void* Blank() {
  static const T kBlank{};
  return const_cast<T*>(&kBlank);
}

template <class T>
constexpr Type DescribeRecord() {
  Type type{.kind = Kind::Record, .size = sizeof(T), .stored = T::kStoredAs};
  type.listMembers = [](void* record, Members& members) { As<T>(record).ListMembers(members); };
  if constexpr (T::kStoredAs.byValue) type.blank = Blank<T>;
  if constexpr (requires(const T& record) { record.CheckLimits(); }) {
    type.check = [](const void* record) { static_cast<const T*>(record)->CheckLimits(); };
  }
  return type;
}

template <class T>
constexpr Type DescribeEnum() {
  using Number = std::underlying_type_t<T>;
  static_assert(std::is_same_v<Number, std::int32_t>);
  Type type{.kind = Kind::Record, .size = sizeof(T), .stored = {engine::TypeName<T>(), true}, .isEnum = true};
  type.listMembers = [](void* value, Members& members) { members.Visit("value__", kTypeOf<Number>, value); };
  type.blank = Blank<T>;
  return type;
}

template <class T>
constexpr Type DescribeEntry() {
  Type type{.kind = Kind::Record, .size = sizeof(T), .stored = {kPairClass, true}};
  // The game keys its dictionaries by names, some of them with a prefix.
  constexpr std::size_t kLongestKey =
      std::is_same_v<typename T::first_type, std::string> ? StringExtend::kLongestKey : kUnbounded;
  type.key = &TypeOf<typename T::first_type, kLongestKey>();
  type.value = &kTypeOf<typename T::second_type>;
  type.listMembers = [](void* entry, Members& members) {
    members.Add<kLongestKey>("key", As<T>(entry).first);
    members.Add("value", As<T>(entry).second);
  };
  return type;
}

template <class T>
constexpr Type DescribeNullable() {
  using Item = std::remove_reference_t<decltype(*std::declval<T&>())>;
  Type type{.kind = Kind::Nullable, .size = sizeof(T), .item = &kTypeOf<Item>};
  type.count = [](void* nullable) -> std::size_t { return As<T>(nullable) ? 1 : 0; };
  type.items = [](void* nullable) -> void* { return &*As<T>(nullable); };
  type.reset = [](void* nullable, std::size_t count) {
    if (count == 0) {
      As<T>(nullable).reset();
    } else if constexpr (kIs<T, std::optional>) {
      As<T>(nullable).emplace();
    } else {
      As<T>(nullable) = std::make_shared<Item>();
    }
  };
  return type;
}

template <class T>
constexpr Type DescribeVector() {
  using Item = typename T::value_type;
  constexpr bool kPlain = kPrimitiveOf<Item> != Primitive::None || std::is_same_v<Item, std::string> ||
                          std::is_same_v<Item, std::optional<std::string>>;
  constexpr Kind kKind = kPlain ? Kind::Array : kIs<Item, std::pair> ? Kind::Dictionary : Kind::List;
  Type type{.kind = kKind, .size = sizeof(T), .item = &kTypeOf<Item>};
  type.count = [](void* vector) { return As<T>(vector).size(); };
  type.items = [](void* vector) -> void* { return As<T>(vector).data(); };
  type.reset = [](void* vector, std::size_t count) { As<T>(vector) = T(count); };
  return type;
}

}  // namespace detail

template <class T>
constexpr Type DescribeType() {
  using namespace detail;
  if constexpr (kPrimitiveOf<T> != Primitive::None) {
    return {.kind = Kind::Primitive, .size = sizeof(T), .primitive = kPrimitiveOf<T>};
  } else if constexpr (std::is_same_v<T, std::string>) {
    return {.kind = Kind::String, .size = sizeof(T)};
  } else if constexpr (std::is_same_v<T, Boxed>) {
    return {.kind = Kind::Boxed, .size = sizeof(T)};
  } else if constexpr (std::is_same_v<T, TypeReference>) {
    return {.kind = Kind::TypeReference, .size = sizeof(T)};
  } else if constexpr (std::is_enum_v<T>) {
    return DescribeEnum<T>();
  } else if constexpr (kIs<T, std::pair>) {
    return DescribeEntry<T>();
  } else if constexpr (kIs<T, std::optional> || kIs<T, std::shared_ptr>) {
    return DescribeNullable<T>();
  } else if constexpr (kIs<T, std::vector>) {
    return DescribeVector<T>();
  } else {
    return DescribeRecord<T>();
  }
}

template <class T, std::size_t kLongest>
constexpr Type DescribeBounded() {
  Type type = DescribeType<T>();
  if constexpr (detail::kIs<T, std::optional> || detail::kIs<T, std::shared_ptr>) {
    type.item = &kBoundedTypeOf<std::remove_reference_t<decltype(*std::declval<T&>())>, kLongest>;
  } else {
    type.longest = kLongest;
  }
  return type;
}

}  // namespace framework::nrbf
