#pragma once

#include <string>

#include "engine/core/names.h"
#include "engine/core/text.h"
#include "framework/utilities/string_extend.h"

// How the ad layer spells values in its log lines and event names.
namespace ads {

using engine::EnumName;
using framework::StringExtend::Spelled;

template <class Enum>
std::string LowerName(Enum value) {
  return engine::ToLower(EnumName(value));
}

}  // namespace ads
