#pragma once

#include <span>

#include "ads/core/ad_types.h"

namespace ads {

/// What must be switched on for a step of a chain to be considered.
enum class RouteSwitch {
  Always,
  NotForcingBackup,
  InterToReward,
  RewardToInter,
  Backup,
  BackupRewardInter,
  BackupBannerInter,
};

/// A way to serve a request, open when its network is listed and has such an ad ready.
struct Route {
  AdMediation network;
  AdType format;
  const char* warning;      ///< Null for none.
  const char* eventSuffix;  ///< Of the analytics event that announces it; null for none.
  RouteSwitch needs = RouteSwitch::Always;
};

/// An AdMob format to set up for the sake of later requests, unless it has been already.
struct BackupStep {
  RouteSwitch needs;
  AdType format;
  const char* warning;
};

/// Who serves one kind of request under one default network. The first open route is taken. Without one, the default
/// network is asked all the same, so that it answers and reloads, and the first backup step that applies is started.
struct FallbackChain {
  AdType request;
  AdMediation defaultNetwork;
  std::span<const Route> routes;
  std::span<const BackupStep> backups;
  const char* logName;
};

/// Null if the network is none of the three.
const FallbackChain* FindChain(AdType request, AdMediation defaultNetwork);

}  // namespace ads
