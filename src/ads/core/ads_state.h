#pragma once

#include <string>

#include "ads/core/ad_types.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/slot.h"

namespace ads {

/// What the facade and the networks share. It lasts for the run and is never stored.
struct AdsState {
  static AdsState& Get() { return engine::Slot<AdsState>(); }
  static void StartService() { engine::StartSlot<AdsState>(); }

  /// Makes the last full-screen ad that many seconds old.
  void DateLastAd(double secondsAgo = 0) { lastTimeShowAd = engine::DateTime::UtcNow().AddSeconds(-secondsAgo); }

  bool IsInit = false;
  bool hasInterstitials = true;  ///< False where the application has switched ads off.
  /// Debug: a ready MAX ad counts as missing, so that the fallbacks run.
  bool TestForceBackup = false;
  // Copies of the tunables, taken at each request.
  bool interToReward = false;
  bool rewardToInter = false;

  // What the game wants to see. They decide what becomes of an ad that finishes loading later.
  bool IsShowBannerRequest = true;
  bool IsShowBannerRectangleRequest = false;

  // Full-screen ads completed.
  int TotalInterSuccess = 0;
  int TotalRewardSuccess = 0;
  int TotalSuccess = 0;
  /// Starts far enough back for the run's first ad to pass the gates.
  engine::DateTime lastTimeShowAd = engine::DateTime::UtcNow().AddSeconds(-600);

  // The last report of any ad but a banner or a rectangle.
  AdEvent LastAdEvent = AdEvent::None;
  AdType LastAdType = AdType::Inter;
  AdMediation LastMediation = AdMediation::NONE;

  /// Each change of an ad's or a format's status (`AdStatus`), as it happens; the facade reports it.
  engine::Event<const AdIdentity&, AdEvent> OnStatusSet;
  /// Every report, with its placement and item.
  engine::Event<AdType, AdEvent, const std::string&, const std::string&> OnStateChanged;
};

}  // namespace ads
