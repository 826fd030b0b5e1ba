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
                   Action onShowDone = {}, Action onHideDone = {});
  void Show(const data::Goal* goal, const Description& description = {}, Action onShow = {});
  void Hide(Action onDone = {}) { Anim().Hide(std::move(onDone)); }

  engine::Node& RewardNode() const { return _reward->GetNode(); }

 private:
  framework::UIAnim& Anim() const { return _anim ? *_anim : GetNode().GetOrAddComponent<framework::UIAnim>(); }
  void Prepare(const data::Goal& goal, const Description& description, float delayIn, float delayOut) const;

  engine::Ref<framework::UIAnim> _anim;
  engine::Ref<engine::Label> _mission;
  engine::Ref<engine::Label> _reward;
};

}  // namespace gameplay
