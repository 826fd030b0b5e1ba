#pragma once

#include <string>

#include "engine/core/names.h"
#include "engine/core/text.h"

// How the ad layer spells values in its log lines and event names.
namespace ads {

using engine::EnumName;

constexpr const char* Spelled(bool flag) { return flag ? "True" : "False"; }

template <class Enum>
std::string LowerName(Enum value) {
  return engine::ToLower(EnumName(value));
}

}  // namespace ads
