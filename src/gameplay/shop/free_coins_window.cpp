/*
 * Prices an offer of coins when shown, requests a rewarded video on a press, and pays in a short
 * routine once the video has been seen to its end. The reward is first booked as a debt in a
 * field, so that the handlers for destruction and quitting can still pay it if the routine is cut
 * short.
 */
#include "gameplay/shop/free_coins_window.h"

#include "data/coins/soft_currency_manager.h"
#include "data/registry/app.h"
#include "engine/ui/button.h"
#include "framework/panels/ui_anim.h"
#include "framework/widgets/dynamic_text.h"
#include "gameplay/shop/ad_offers.h"

namespace gameplay {
namespace {

constexpr int kBaseReward = 250;
constexpr int kRewardPerGoal = 10;
constexpr float kPayoutPause = 0.25f;  ///< Seconds before the payment, and again after it.

}  // namespace

void FreeCoinsWindow::Describe(engine::Fields& fields) {
  fields.Add("anim", anim);
  fields.Add("watchAdsButton", _watchAdsButton);
  fields.Add("cancelButton", _cancelButton);
  fields.Add("coinsReward", _coinsReward);
}

void FreeCoinsWindow::Awake() {
  _watchAdsButton->onClick.Subscribe(this, &FreeCoinsWindow::Watch);
  _cancelButton->onClick.Subscribe(this, &FreeCoinsWindow::Hide);
}

void FreeCoinsWindow::Show(std::function<void()> onSuccesAction) {
  anim->Show([this, onSuccesAction] {
    _onSuccesAction = onSuccesAction;
    // With a goal index of 3 the offer is 3 * 10 + 250 = 280 coins.
    _coinsReward->Clear(data::App::UserData().GoalIndex.Value() * kRewardPerGoal + kBaseReward);
    _watchAdsButton->SetInteractable(true);
  });
}

void FreeCoinsWindow::Hide() { anim->Hide(_onSuccesAction); }

void FreeCoinsWindow::Watch() {
  // The reward is read at the press, since the payout sets the label to 0 and the window may be
  // gone by the video's end.
  OfferVideo(GetNode().Name(), "free", [window = engine::Ref(this), reward = _coinsReward->Value()] {
    if (!window) return data::SoftCurrencyManager::Add(reward);
    window->StartRoutine(window->PayOut(reward));
    if (window->_onSuccesAction) window->_onSuccesAction();
  });
}

engine::Routine FreeCoinsWindow::PayOut(int reward) {
  _owed += reward;
  _watchAdsButton->SetInteractable(false);
  co_await engine::Seconds(kPayoutPause);
  PayWhatIsOwed();
  _coinsReward->SetValue(0);
  co_await engine::Seconds(kPayoutPause);
  Hide();
}

void FreeCoinsWindow::PayWhatIsOwed() {
  // The debt is cleared as it is paid, so a later call adds nothing.
  if (_owed > 0) data::SoftCurrencyManager::Add(std::exchange(_owed, 0), &_coinsReward->GetNode());
}

}  // namespace gameplay
