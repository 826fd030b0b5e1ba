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

  /// The ride's coins, which are paid only if the player takes them, plain or multiplied.
  void Earn(int score);
  /// Its two buttons appear one after the other. `placement` names the video's request.
  void Open(std::string placement);
  int RewardValue() const { return _rewardValue; }
  int ScaleValue() const { return _scaleValue; }

  /// With whether the player took the plain coins.
  engine::Event<bool> Taken;

 private:
  void WatchVideo();
  /// Pays what is still owed, with the coins flying from `from`.
  void PayPlainCoins(engine::Node* from);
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
