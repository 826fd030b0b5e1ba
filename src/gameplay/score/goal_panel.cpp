/*
 * Fills a banner from a goal and plays it through `UIAnim`, either left standing or hidden again
 * once it has appeared. Both ways go through `Prepare`, which sets every changeable part anew, so
 * one panel can serve open and completed goals in turn.
 */
#include "gameplay/score/goal_panel.h"

namespace gameplay {

void GoalPanel::Describe(engine::Fields& fields) {
  fields.Add("anim", _anim);
  fields.Add("mission", _mission);
  fields.Add("reward", _reward);
  fields.Add("flag", _flag);
  fields.Add("tick", _tick);
}

void GoalPanel::Present(bool isMet, float delayIn, float delayOut, const data::Goal* goal,
                        const Description& description, Action onShowDone, Action onHideDone) {
  if (!goal) return;
  Prepare(*goal, description, delayIn, delayOut, isMet);
  Anim().Show({}, [this, onShowDone = std::move(onShowDone), onHideDone = std::move(onHideDone)] {
    if (onShowDone) onShowDone();
    // Hiding starts only after the showing is done and its callback has run; the delay out set in
    // `Prepare` then applies.
    Hide(onHideDone);
  });
}

void GoalPanel::Show(const data::Goal* goal, const Description& description, Action onShow) {
  if (!goal) return;
  Prepare(*goal, description, 0, 0, false);
  Anim().Show(std::move(onShow));
}

void GoalPanel::Prepare(const data::Goal& goal, const Description& description, float delayIn, float delayOut,
                        bool isMet) {
  _mission->SetText(description.value_or(goal.InOneDismount ? goal.Description
                                                            : goal.Description + ": " + goal.GetAmountDescription()));
  // Must be taken before the first recolouring below, or a completed goal shown first would leave
  // the reward's colour as the normal one.
  if (!_missionColor) _missionColor = _mission->GetColor();
  _mission->SetColor(isMet ? _reward->GetColor() : *_missionColor);
  if (_flag) _flag->SetActive(!isMet);
  if (_tick) _tick->SetActive(isMet);
  _reward->SetText(std::to_string(goal.Reward));
  Anim().SetTimeDelayIn(delayIn);
  Anim().SetTimeDelayOut(delayOut);
}

}  // namespace gameplay
