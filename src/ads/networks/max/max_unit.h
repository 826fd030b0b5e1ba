#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace ads {

/// Whether the format of that name has a unit id. Its absence is logged.
inline bool HasMaxUnit(std::string_view name, const std::string& unitId) {
  if (unitId.empty()) engine::LogError("MAX {} Id is NULL or EMPTY --> return", name);
  return !unitId.empty();
}

}  // namespace ads
