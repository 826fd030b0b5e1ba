#pragma once

#include <string>

#include "ads/core/ad_types.h"

namespace ads {

/// A load of an ad unit that someone waits for.
struct UnitLoad {
  AdCallback result;  ///< Hears the outcome once, and nothing of an answer that comes after the time-out.
  std::string adUnitId;
  std::string placement = kDefaultName;
  std::string item = kDefaultName;
  float timeOut = 5;  ///< Seconds. The SDK is not told, so a late ad still reaches the unit.
};

}  // namespace ads
