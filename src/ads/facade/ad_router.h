#pragma once

#include "ads/core/ad_types.h"

namespace ads {

/// Walks the fallback chains.
class AdRouter {
 public:
  /// Reports the request and hands it to whoever can serve it, who answers it in every case.
  static void Serve(AdType kind, AdRequest request);
  /// A network other than AdMob has failed to load that kind of ad: sets up a stand-in, if the tunables allow one.
  static void BackUpFailedLoad(AdType kind);
};

}  // namespace ads
