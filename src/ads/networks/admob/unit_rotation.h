#pragma once

#include <string>
#include <vector>

#include "ads/core/ad_types.h"

namespace ads {

/// `id` without surrounding blanks or, while the settings ask for test ids, the SDK's published one for that format.
std::string AdmobUnitId(AdType format, std::string_view id);
/// The end of the log lines that name a unit id, which tells whether test ids are on.
std::string TestIdsRemark();

/// A format's alternative unit ids. Each failed load moves on to the next, and from the last back to the first.
struct UnitRotation {
  /// The id for the next load; empty if there is none.
  std::string Pick(AdType format) {
    if (ids.empty()) return AdmobUnitId(format, {});
    index %= ids.size();
    return AdmobUnitId(format, ids[index]);
  }

  std::vector<std::string> ids;
  size_t index = 0;
};

}  // namespace ads
