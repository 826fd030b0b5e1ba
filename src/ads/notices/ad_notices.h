#pragma once

#include "ads/core/ad_types.h"

namespace ads {

/// What the player is told of the ads that they asked for.
class AdNotices {
 public:
  /// Shows the notice for that event, if there is one.
  static void ShowNotice(AdEvent event);
};

}  // namespace ads
