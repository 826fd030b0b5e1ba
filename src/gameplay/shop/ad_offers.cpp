/*
 * Wraps the ads manager's calls, turning its events into coins or a plain callback.
 */
#include "gameplay/shop/ad_offers.h"

#include "ads/facade/ads_manager.h"
#include "data/coins/soft_currency_manager.h"

namespace gameplay {

void OfferInterstitial(std::string placement, std::string item, bool force, int coinsIfRewarded,
                       std::function<void()> onAnswer) {
  const auto answer = [coinsIfRewarded, onAnswer](ads::AdEvent event, ads::AdType type) {
    // Coins are added before `onAnswer`, which runs on every answer, rewarded or not.
    if (ads::IsRewarded(event, type)) data::SoftCurrencyManager::Add(coinsIfRewarded);
    if (onAnswer) onAnswer();
  };
  ads::AdsManager::ShowInterstitial(answer, std::move(placement), std::move(item), force);
}

void OfferVideo(std::string placement, std::string item, std::function<void()> onWatched) {
  const auto answer = [onWatched](ads::AdEvent event, ads::AdType) {
    // Other events are dropped silently. `onWatched` must not be empty, as calling an empty
    // `std::function` throws.
    if (event == ads::AdEvent::ShowSuccess) onWatched();
  };
  ads::AdsManager::ShowVideoReward(answer, std::move(placement), std::move(item));
}

}  // namespace gameplay
