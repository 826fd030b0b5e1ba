#pragma once

#include "ads/core/ad_types.h"

namespace ads {

/// What the attribution service hears of the ads: that one was about to be seen, and that it was.
class AdAttribution {
 public:
  /// Tells of `Show` and `ShowSuccess`; other events send nothing.
  static void LogAppsFlyer(const AdIdentity& ad, AdEvent event);
};

}  // namespace ads
