#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace gameplay {

/// The coins of a ride: to be taken as they are, or multiplied by watching a video.
class CoinOffer : public engine::Component {
 public:
  static int RewardFor(int score);
  static int MultiplierFor(int reward);

  void Describe(engine::Fields& fields) override;
  void Awake() override;

  /// The ride's coins are owed from its settlement on, whether or not the offer is ever seen.
  void Earn(int score);
  /// Its two buttons appear one after the other. `placement` names the video's request.
  void Open(std::string placement);
  /// Pays what is still owed, with the coins flying from `from` if it is there: for the plain coins, or for a player
  /// who goes without answering.
  void PayPlainCoins(engine::Node* from);
  int RewardValue() const { return _rewardValue; }
  int ScaleValue() const { return _scaleValue; }

  /// With whether the player took the plain coins.
  engine::Event<bool> Taken;

 private:
  void WatchVideo();
  void Close(bool tookPlainCoins);

  engine::Ref<engine::Button> _scaleCoinButton;
  engine::Ref<engine::Button> _scaleCoinNoThanksButton;
  engine::Ref<engine::Label> _scaleCoinTitleValue;
  engine::Ref<engine::Label> _scaleCoinButtonValue;

  std::string _placement;
  int _rewardValue = 0;  ///< 0 once it has been paid, in either form.
  int _scaleValue = 2;
  /// What the video has yet to pay. Its answer shares this, since that may come after the scene has gone.
  std::shared_ptr<int> _rewardScaleValue = std::make_shared<int>(0);
};

}  // namespace gameplay
