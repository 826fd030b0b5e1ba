#include "gameplay/score/goal_panel.h"

namespace gameplay {

void GoalPanel::Describe(engine::Fields& fields) {
  fields.Add("anim", _anim);
  fields.Add("mission", _mission);
  fields.Add("reward", _reward);
}

void GoalPanel::ShowAndHide(float delayIn, float delayOut, const data::Goal* goal, const Description& description,
                            Action onShowDone, Action onHideDone) {
  if (!goal) return;
  Prepare(*goal, description, delayIn, delayOut);
  Anim().Show({}, [this, onShowDone = std::move(onShowDone), onHideDone = std::move(onHideDone)] {
    if (onShowDone) onShowDone();
    Hide(onHideDone);
  });
}

void GoalPanel::Show(const data::Goal* goal, const Description& description, Action onShow) {
  if (!goal) return;
  Prepare(*goal, description, 0, 0);
  Anim().Show(std::move(onShow));
}

void GoalPanel::Prepare(const data::Goal& goal, const Description& description, float delayIn, float delayOut) const {
  _mission->SetText(description.value_or(goal.InOneDismount ? goal.Description
                                                            : goal.Description + ": " + goal.GetAmountDescription()));
  _reward->SetText(std::to_string(goal.Reward));
  Anim().SetTimeDelayIn(delayIn);
  Anim().SetTimeDelayOut(delayOut);
}

}  // namespace gameplay
