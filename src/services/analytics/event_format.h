#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/names.h"
#include "engine/core/value.h"

// Events are named after nodes, levels and enumerators. These rules make them all arrive in one lower-case style.
namespace services {

/// A key and a number, a text, a boolean or an enumerator: `{"level", 3}`.
struct EventParameter {
  template <class T>
  EventParameter(std::string name, const T& given) : key(std::move(name)), isVerbatim(std::is_enum_v<T>) {
    if constexpr (std::is_enum_v<T>) {
      value = engine::EnumName(given);
    } else if constexpr (std::is_same_v<T, std::string_view>) {
      value = std::string(given);
    } else {
      value = given;
    }
  }

  std::string key;
  engine::Value value;
  bool isVerbatim;  ///< A text that keeps its spelling.
};

using EventParameters = std::vector<EventParameter>;

/// At most 32 characters, in lower case, with "_" for ".".
std::string NormalizeEventName(std::string_view name);
/// Keys in lower case, texts such as "EndScreen" as "end_screen". Pairs without a key or a value are left out.
engine::Value::Members NormalizeParameters(const EventParameters& parameters);
/// A text as it is, "True" or "False", or a number in decimal.
std::string TextForm(const engine::Value& value);

}  // namespace services
