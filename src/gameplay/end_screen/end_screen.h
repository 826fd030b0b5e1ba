#pragma once

#include "engine/ui/button.h"
#include "framework/panels/ui_anim.h"
#include "gameplay/end_screen/stats_texts.h"

namespace gameplay {

class CoinOffer;
class GoalPanel;
class Indicator;

/// What a ride came to: its scores, its coins and its goal, and the ways on from there.
class EndScreen : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;
  // A player who goes without taking the offer keeps a completed goal's reward, but not the ride's coins.
  void OnApplicationQuit() override { PayGoalReward(nullptr); }
  void OnDestroy() override;

  /// It appears after `delay` seconds of real time.
  void Show(const RideResult& result, float delay);

 private:
  void CaculateResult();
  void RequestAds();
  void CaculateStars();
  void PayGoalReward(engine::Node* from);
  void OnCoinsTaken(bool tookPlainCoins);
  void Leave(const std::string& action, const std::string& state, std::string scene);

  engine::Ref<framework::UIAnim> _anim;
  engine::Ref<GoalPanel> _goalPanel;
  engine::Ref<CoinOffer> _coinOffer;
  engine::Ref<engine::RectTransform> _statsGroup;
  engine::Ref<engine::Node> _buttonsGroup;
  engine::Ref<engine::Button> _restartButton;
  engine::Ref<engine::Button> _menuButton;
  engine::Ref<engine::Button> _editorButton;
  engine::Ref<Indicator> _levelsIndicator;
  StatsTexts _statsTexts;

  RideResult _result;
  int _owedGoalReward = 0;  ///< Paid with the banner, or when the player goes before that.
  bool _isAdAnswered = false;
};

}  // namespace gameplay
