#pragma once

#include <optional>

#include "data/goals/goal.h"
#include "engine/ui/label.h"
#include "framework/panels/ui_anim.h"

namespace gameplay {

/// The banner with a goal and its reward. Without a goal it does nothing, and calls nobody.
class GoalPanel : public engine::Component {
 public:
  using Action = framework::UIAnim::Action;
  /// In place of the goal's own text and progress.
  using Description = std::optional<std::string>;

  void Describe(engine::Fields& fields) override;

  /// Shows it after `delayIn` seconds, and hides it `delayOut` seconds after that.
  void ShowAndHide(float delayIn, float delayOut, const data::Goal* goal, const Description& description = {},
                   Action onShowDone = {}, Action onHideDone = {}) {
    Present(false, delayIn, delayOut, goal, description, std::move(onShowDone), std::move(onHideDone));
  }
  /// The same for a goal that has been met: a tick stands in place of the flag, and the text takes the reward's
  /// colour.
  void ShowCompleted(float delayIn, float delayOut, const data::Goal* goal, const Description& description = {},
                     Action onShowDone = {}, Action onHideDone = {}) {
    Present(true, delayIn, delayOut, goal, description, std::move(onShowDone), std::move(onHideDone));
  }
  void Show(const data::Goal* goal, const Description& description = {}, Action onShow = {});
  void Hide(Action onDone = {}) { Anim().Hide(std::move(onDone)); }

  engine::Node& RewardNode() const { return _reward->GetNode(); }

 private:
  framework::UIAnim& Anim() const { return _anim ? *_anim : GetNode().GetOrAddComponent<framework::UIAnim>(); }
  void Present(bool isMet, float delayIn, float delayOut, const data::Goal* goal, const Description& description,
               Action onShowDone, Action onHideDone);
  void Prepare(const data::Goal& goal, const Description& description, float delayIn, float delayOut, bool isMet);

  engine::Ref<framework::UIAnim> _anim;
  engine::Ref<engine::Label> _mission;
  engine::Ref<engine::Label> _reward;
  engine::Ref<engine::Node> _flag;             ///< Beside a goal to be met.
  engine::Ref<engine::Node> _tick;             ///< Beside one that has been.
  std::optional<engine::Color> _missionColor;  ///< As the scene gives it, taken at the first showing.
};

}  // namespace gameplay
