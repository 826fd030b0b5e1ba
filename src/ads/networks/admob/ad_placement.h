#pragma once

#include "ads/sdk/admob_sdk.h"

namespace ads {

/// Where the top left corner of a view of that size goes, in points from the screen's. The offset is to the right and
/// up. `None` is the bottom centre, below the safe area.
glm::ivec2 AdCustomPosition(const DeviceMetrics& device, glm::vec2 size, BannerPos position, glm::ivec2 offset);

/// Puts the view there. `defaultSize`, in points, counts for as long as it does not know its own.
void SetAdCustomPosition(AdmobBannerView& ad, BannerPos position, glm::ivec2 offset, glm::vec2 defaultSize);

}  // namespace ads
