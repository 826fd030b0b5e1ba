#include "gameplay/shop/ad_offers.h"

namespace gameplay {

// No network is connected yet, so there is never an ad.
void OfferInterstitial(std::string, std::string, bool, int, std::function<void()> onAnswer) {
  if (onAnswer) onAnswer();
}

void OfferVideo(std::string, std::string, std::function<void()>) {}

}  // namespace gameplay
