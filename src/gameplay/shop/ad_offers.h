#pragma once

#include <functional>
#include <string>

namespace gameplay {

/// What the lists pay for an interstitial that was served as a rewarded video.
inline constexpr int kInterstitialReward = 250;

/// Requests an interstitial, and pays if it turns out to be a rewarded one, whatever scene is running by then.
/// `onAnswer` runs with every answer, after the payment.
void OfferInterstitial(std::string placement, std::string item, bool force, int coinsIfRewarded,
                       std::function<void()> onAnswer = {});

/// Requests a rewarded video. `onWatched` runs if it is seen to its end, which may be after the scene has gone.
void OfferVideo(std::string placement, std::string item, std::function<void()> onWatched);

}  // namespace gameplay
