#pragma once

namespace ads {

/// The rules on when the player may be interrupted.
class AdGates {
 public:
  /// The level threshold, the play-time gate unless forced, and the players without ads.
  static bool AllowInterstitial(bool forceToShow);
  /// Whether so many interstitials have been shown that the next should be a rewarded video.
  static bool IsRewardDue();

  // Enough time has passed since the last full-screen ad, and none is on its way or has just closed.
  static bool IsTimeToShowAds();
  static bool IsTimeToShowAdOpen();
};

}  // namespace ads
