/*
 * Works out a ride's coins and pays them plain or multiplied. Earn sets the amounts, Open shows
 * them and brings in the buttons, and either button leads to Close, which raises Taken. The plain
 * reward and the video's reward are kept apart, and each is zeroed as it is paid, so no coin is
 * paid twice even if a video's answer comes late.
 */
#include "gameplay/end_screen/coin_offer.h"

#include <fmt/core.h>

#include "data/coins/soft_currency_manager.h"
#include "engine/animation/tween.h"
#include "framework/localisation/sl.h"

namespace gameplay {
namespace {

using data::SoftCurrencyManager;

constexpr float kButtonDelay = 2.5f;
constexpr float kCoinsPerPoint = 0.05f;
constexpr int kLeastReward = 25;
constexpr int kMostReward = 1000;
constexpr int kSmallReward = 250;  ///< The multiplier is twice the number of times that the reward goes into this.
constexpr int kLeastMultiplier = 2;
constexpr int kMostMultiplier = 10;

}  // namespace

int CoinOffer::RewardFor(int score) {
  // A score of 10000 gives 500 coins, one of 200 gives 10 and is raised to 25, and one of 30000 is
  // cut from 1500 to 1000.
  return std::clamp(engine::RoundToInt(float(score) * kCoinsPerPoint), kLeastReward, kMostReward);
}

int CoinOffer::MultiplierFor(int reward) {
  // The division is whole: a reward of 25 gives 10 times, 100 gives 4, and 300 gives 0, raised to
  // 2. The reward must not be 0, which RewardFor ensures by its minimum.
  return std::clamp(2 * (kSmallReward / reward), kLeastMultiplier, kMostMultiplier);
}

void CoinOffer::Describe(engine::Fields& fields) {
  fields.Add("scaleCoinButton", _scaleCoinButton);
  fields.Add("scaleCoinNoThanksButton", _scaleCoinNoThanksButton);
  fields.Add("scaleCoinTitleValue", _scaleCoinTitleValue);
  fields.Add("scaleCoinButtonValue", _scaleCoinButtonValue);
}

void CoinOffer::Awake() {
  _scaleCoinButton->GetNode().SetActive(false);
  _scaleCoinNoThanksButton->GetNode().SetActive(false);
  _scaleCoinButton->onClick.Subscribe(this, &CoinOffer::WatchVideo);
  _scaleCoinNoThanksButton->onClick.Subscribe(this, [this] {
    PayPlainCoins(&_scaleCoinNoThanksButton->GetNode());
    Close(/*tookPlainCoins=*/true);
  });
}

void CoinOffer::Earn(int score) {
  _rewardValue = RewardFor(score);
  _scaleValue = MultiplierFor(_rewardValue);
  *_rewardScaleValue = _scaleValue * _rewardValue;
}

void CoinOffer::Open(std::string placement) {
  GetNode().SetActive(true);
  _placement = std::move(placement);
  _scaleCoinTitleValue->SetText(framework::Sl::Format("X{0} COIN EARNED", _scaleValue));
  _scaleCoinButtonValue->SetText(fmt::format("+{}", *_rewardScaleValue));
  // The video button comes after 2.5 seconds and the refusal after 5, in real time, so a paused
  // game does not hold them up.
  engine::CallAfter(this, kButtonDelay, [this] { _scaleCoinButton->GetNode().SetActive(true); }).Unscaled();
  engine::CallAfter(this, 2 * kButtonDelay, [this] { _scaleCoinNoThanksButton->GetNode().SetActive(true); }).Unscaled();
}

void CoinOffer::WatchVideo() {
  // The answer holds the amount itself but only a reference to the offer, so it can pay after the
  // offer has gone. Then there is no button for the coins to fly from and nothing to close.
  SoftCurrencyManager::RequestVideo(_placement, "scale", [offer = engine::Ref(this), unpaid = _rewardScaleValue] {
    SoftCurrencyManager::Add(std::exchange(*unpaid, 0), offer ? &offer->_scaleCoinButton->GetNode() : nullptr);
    if (offer) offer->Close(/*tookPlainCoins=*/false);
  });
}

void CoinOffer::PayPlainCoins(engine::Node* from) {
  if (_rewardValue <= 0) return;
  // With a reward of 100 and a multiplier of 4, this pays 100 and leaves 300 of the 400 for the
  // video.
  SoftCurrencyManager::Add(_rewardValue, from);
  *_rewardScaleValue -= std::exchange(_rewardValue, 0);  // A video that was still loading now pays only the rest.
}

void CoinOffer::Close(bool tookPlainCoins) {
  // After a video this cancels the plain coins, which are part of what it paid.
  _rewardValue = 0;
  GetNode().SetActive(false);
  Taken.Raise(tookPlainCoins);
}

}  // namespace gameplay
