#pragma once

#include <functional>
#include <string>

// The vocabulary of the ad layer. The enumerators' names reach analytics as they are spelled here.
namespace ads {

enum class AdEvent {
  None,
  LoadRequest,
  LoadAvaiable,
  LoadNotAvaiable,
  LoadNoInternet,
  LoadTimeOut,
  Offer,
  ShowRequest,
  Show,  ///< About to go on screen.
  ShowFailed,
  ShowSuccess,  ///< Displayed to its end or, for the rewarded kinds, the reward was earned.
  ShowNoInternet,
  ShowNotAvailable,
  ShowNotTime,  ///< The interstitial gates refused the request.
  Click,
  Close,
  Cancel,
  Exception,
};

enum class AdType {
  Inter,
  Reward,
  Banner,
  AppOpen,
  Mrec,  ///< The medium rectangle, 300 by 250 points.
  InterReward,
  InterOpen,
  MrecOpen,
  MrecInter,  ///< A medium rectangle that takes the screen as an interstitial does.
  InGame,
  Native,
};

/// The ad networks, as flags.
enum class AdMediation { NONE = 0, IRON = 1, MAX = 2, ADMOB = 4 };

constexpr AdMediation operator|(AdMediation a, AdMediation b) { return AdMediation(int(a) | int(b)); }

enum class BannerPos { None, Center, TopCenter, BottomCenter, LeftCenter, RightCenter };

/// Hears `Show` when the ad goes on screen, and then the outcome. The type is that of the ad which was really shown,
/// which need not be the one asked for. It may be empty. An ad can outlast the scene that asked for it, so a callback
/// that uses a component belongs in `engine::WhileAlive`.
using AdCallback = std::function<void(AdEvent, AdType)>;

/// Whether that answer has earned the player a reward.
constexpr bool IsRewarded(AdEvent event, AdType type) {
  return event == AdEvent::ShowSuccess && (type == AdType::Reward || type == AdType::InterReward);
}

/// The placement or item of an ad that has none of its own.
inline constexpr char kDefaultName[] = "default";

/// A wish to show a full-screen ad.
struct AdRequest {
  AdCallback callback;
  std::string placement = kDefaultName;  ///< Who asks.
  std::string item = kDefaultName;       ///< What the ad interrupts or pays for.
};

/// What a report says about the ad that it concerns.
struct AdIdentity {
  AdType type;
  AdMediation mediation;
  std::string placement = kDefaultName;
  std::string item = kDefaultName;
  std::string unitId;
};

}  // namespace ads
