/*
 * Runs the screen after a ride, from the results through the ads to the goal banner and the way
 * out. Show stores the result and starts the animation, whose callbacks fill in the numbers and
 * then request an ad; the ad's answer brings the goal banner. On ordinary levels the leaving
 * buttons wait until the coin offer is settled. A goal's reward is owed from the start of Show,
 * and is paid by the banner or, failing that, when the screen is destroyed.
 */
#include "gameplay/end_screen/end_screen.h"

#include "ads/facade/ads_manager.h"
#include "data/coins/soft_currency_manager.h"
#include "data/registry/app.h"
#include "data/save/data_manager.h"
#include "data/save/game_config.h"
#include "data/save/user_data.h"
#include "engine/animation/tween.h"
#include "engine/ui/rect_transform.h"
#include "framework/loading/loading.h"
#include "framework/localisation/sl.h"
#include "gameplay/end_screen/coin_offer.h"
#include "gameplay/level/level_analytics.h"
#include "gameplay/score/goal_panel.h"
#include "gameplay/score/indicator.h"
#include "gameplay/score/score_panel.h"
#include "gameplay/selection/ride_selection.h"
#include "gameplay/shop/ad_offers.h"
#include "services/rating/popup_review.h"

namespace gameplay {
namespace {

using ads::AdsManager;
using data::App;
using framework::Loading;

constexpr glm::vec2 kCustomStatsShift{0, 75};  ///< Into the room of the goal banner.
constexpr float kAdDelay = 0.25f;
constexpr float kGoalBannerDelay = 0.25f;
constexpr float kGoalBannerTime = 1;
constexpr float kAfterAnyPause = 0.05f;  ///< Game time, which stands still while an ad is on screen.

void ShowRectangleAd() { AdsManager::ShowMrec(ads::BannerPos::RightCenter, {-16, 0}); }

}  // namespace

void EndScreen::Describe(engine::Fields& fields) {
  fields.Add("anim", _anim);
  fields.Add("goalPanel", _goalPanel);
  fields.Add("coinOffer", _coinOffer);
  fields.Add("statsGroup", _statsGroup);
  fields.Add("buttonsGroup", _buttonsGroup);
  fields.Add("restartButton", _restartButton);
  fields.Add("menuButton", _menuButton);
  fields.Add("editorButton", _editorButton);
  fields.Add("levelsIndicator", _levelsIndicator);
  fields.Add("statsTexts", _statsTexts);
}

void EndScreen::Awake() {
  _restartButton->onClick.Subscribe(this, [this] { Leave("restart_click", "Restart", "2_Game"); });
  _menuButton->onClick.Subscribe(this, [this] {
    // The menu starts with no ride chosen, while a restart keeps the selection.
    RideSelection::Current().Clear();
    Leave("menu_click", "Main", "1_Menu");
  });
  // Going back to the editor logs no level event and offers no interstitial.
  _editorButton->onClick.Subscribe(this, [] {
    AdsManager::HideMrec();
    Loading::Load("4_LevelEditor");
  });
  _coinOffer->Taken.Subscribe(this, &EndScreen::OnCoinsTaken);
  // Coins can arrive while the screen is open, so the number of levels is counted again at each
  // change.
  data::SoftCurrencyManager::OnChanged().Subscribe(
      this, [this] { _levelsIndicator->SetValue(App::GetAvailableLevelsCount()); });
}

void EndScreen::OnDestroy() {
  PayGoalReward(nullptr);  // Leaving without taking the offer forfeits the ride's coins, but not a goal's.
  AdsManager::HideMrec();  // The replay button and the pause dialog leave the scene too.
}

void EndScreen::Show(const RideResult& result, float delay) {
  _result = result;
  // Noted before anything is animated, so a player who leaves before the banner still gets it
  // through OnDestroy.
  if (result.currentGoalCompleted) _owedGoalReward = result.currentGoal->Reward;
  // Must come before the animation, whose callback reads the amounts. A custom level earns
  // nothing, so its offer keeps a reward of 0.
  if (!result.customLevel) _coinOffer->Earn(result.scorePanel->Score());
  _anim->SetTimeDelayIn(delay);
  _anim->Show([this] { CaculateResult(); },
              [this] { engine::CallAfter(this, kAdDelay, [this] { RequestAds(); }).Unscaled(); });
}

void EndScreen::CaculateResult() {
  if (_result.customLevel) {
    _statsTexts.SetCoins("--");
    _statsGroup->SetAnchoredPosition(_statsGroup->AnchoredPosition() + kCustomStatsShift);
  } else {
    _coinOffer->Open(GetNode().Name());
    _statsTexts.SetCoins(std::to_string(_coinOffer->RewardValue()));
  }
  // Without a coin offer nothing would ever raise Taken, so a custom level gets its buttons now.
  // Otherwise OnCoinsTaken shows them.
  _buttonsGroup->SetActive(_result.customLevel);
  _editorButton->GetNode().SetActive(_result.customLevel);
  _levelsIndicator->SetValue(App::GetAvailableLevelsCount());
  _statsTexts.Fill(_result);
}

void EndScreen::RequestAds() {
  const auto onAnswer = [this] {
    // An ad that is shown answers twice.
    if (std::exchange(_isAdAnswered, true)) return;
    engine::CallAfter(this, kAfterAnyPause, [this] {
      // The player may have left during the pause, and the rectangle would then lie over the
      // loading screen.
      if (!Loading::IsVisible()) ShowRectangleAd();
      CaculateStars();
    });
  };
  const data::GameConfig* config = data::DataManager::GameConfig();
  OfferInterstitial(GetNode().Name(), "result", config && config->adInterOnComplete, _coinOffer->ScaleValue(),
                    engine::WhileAlive(this, onAnswer));
}

void EndScreen::CaculateStars() {
  const data::Goal* goal = _result.currentGoal;
  if (!goal) return;
  // An unfinished goal only shows its progress; there is nothing to pay.
  if (!_result.currentGoalCompleted) {
    return _goalPanel->Show(goal, goal->Description + " : " + goal->GetAmountDescription());
  }

  // The finished goal is named if another follows it. After the last one, the text says that all
  // are done.
  const std::string text = _result.newGoal ? goal->Description : framework::Sl::GetValue("GoalsCompleted");
  // Paying is left to the banner, so that the coins fly from the reward it displays.
  const auto pay = [this] { PayGoalReward(&_goalPanel->RewardNode()); };
  const auto showNewGoal = [this] { _goalPanel->Show(_result.newGoal); };
  _goalPanel->ShowCompleted(kGoalBannerDelay, kGoalBannerTime, goal, text, pay, showNewGoal);
  if (data::UserData* user = data::DataManager::UserData()) ++user->totalComplete;
}

void EndScreen::PayGoalReward(engine::Node* from) {
  // Emptied as it is paid: if the banner has paid 50, the call from OnDestroy finds 0 and adds
  // nothing.
  if (_owedGoalReward > 0) data::SoftCurrencyManager::Add(std::exchange(_owedGoalReward, 0), from);
}

void EndScreen::OnCoinsTaken(bool tookPlainCoins) {
  _buttonsGroup->SetActive(true);
  // After a video the player gets neither the rectangle ad nor the request for a rating.
  if (!tookPlainCoins) return;
  ShowRectangleAd();
  services::PopupReview::CheckToShow();
}

void EndScreen::Leave(const std::string& action, const std::string& state, std::string scene) {
  AdsManager::HideMrec();
  LogLevelEvent(action, *_result.level);
  LogLevelEvent(state, *_result.level);
  // No answer is awaited here: the next scene is loaded whether or not an ad appears.
  OfferInterstitial(GetNode().Name(), "restart", false, _coinOffer->ScaleValue());
  Loading::Load(std::move(scene));
}

}  // namespace gameplay
