#pragma once

#include "ads/core/ad_types.h"
#include "engine/core/math.h"

namespace ads {

class IAdsBase;

/// The small banner and the medium rectangle, on whichever network the settings choose for each. What the game asks
/// for is remembered, so that an ad that finishes loading later shows only if it is still wanted.
///
/// Without a facade each of these makes one and does nothing else.
class AdBanners {
 public:
  /// Passes the operation to the banner's network; with `useBanner` `NONE` there is none.
  static void Tell(void (IAdsBase::*operation)());
  /// Not for a player without ads.
  static void ShowBanner();
  static void HideBanner();
  /// Not for a player without ads. The offset is in points, to the right and up; MAX's rectangle takes neither.
  static void ShowMrec(BannerPos position, glm::ivec2 offset, bool hideSmallBanner);
  static void HideMrec(bool showSmallBanner);
};

}  // namespace ads
