#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine {
class Button;
}
namespace framework {
class DynamicText;
class UIAnim;
}  // namespace framework

namespace gameplay {

/// Offers coins for a rewarded video; the more goals are done, the more coins.
class FreeCoinsWindow : public engine::Component {
 public:
  /// The callback runs right after a video has been watched, and when the window has hidden, paid or not.
  void Show(std::function<void()> onSuccesAction);
  void Hide();

  void Describe(engine::Fields& fields) override;
  void Awake() override;
  // The window may go between the video's end and the payment.
  void OnDestroy() override { PayWhatIsOwed(); }
  void OnApplicationQuit() override { PayWhatIsOwed(); }

  engine::Ref<framework::UIAnim> anim;

 private:
  void Watch();
  engine::Routine PayOut(int reward);
  void PayWhatIsOwed();

  std::function<void()> _onSuccesAction;
  engine::Ref<engine::Button> _watchAdsButton;
  engine::Ref<engine::Button> _cancelButton;
  engine::Ref<framework::DynamicText> _coinsReward;
  int _owed = 0;  ///< Coins that have been earned and are not in the balance yet.
};

}  // namespace gameplay
