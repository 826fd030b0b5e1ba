#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of types and enumerators, as the compiler spells them, so that no table has to repeat them.
namespace engine {
namespace detail {

/// The unqualified template argument in a function's signature; empty if it is a cast number, not a name.
constexpr std::string_view ArgumentName(std::string_view signature) {
  signature.remove_suffix(1);
  const std::string_view name = signature.substr(signature.find_last_of(": )") + 1);
  return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <auto Value>
constexpr auto EnumeratorName() {
  return ArgumentName(__PRETTY_FUNCTION__);
}

}  // namespace detail

/// Without its namespace.
template <class T>
constexpr auto TypeName() {
  return detail::ArgumentName(__PRETTY_FUNCTION__);
}

/// The values at which the enumerators of `Enum` are looked for. Specialise it for those outside 0 to 31.
template <class Enum>
struct EnumValues {
  using Type = std::make_integer_sequence<int, 32>;
};

template <class Enum>
inline constexpr auto kEnumerators = []<int... Value>(std::integer_sequence<int, Value...>) {
  return std::array{std::pair{Enum(Value), detail::EnumeratorName<Enum(Value)>()}...};
}
(typename EnumValues<Enum>::Type());

/// A value without a name gives its number.
template <class Enum>
std::string EnumName(Enum value) {
  for (const auto& [enumerator, name] : kEnumerators<Enum>) {
    if (enumerator == value && !name.empty()) return std::string(name);
  }
  return std::to_string(int(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
  for (const auto& [enumerator, name] : kEnumerators<Enum>) {
    if (name == text && !name.empty()) return enumerator;
  }
  return {};
}

}  // namespace engine
