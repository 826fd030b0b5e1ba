/*
 * Takes a panel from hidden to shown and back, with one tween for each direction and a status that
 * is raised as an event when it changes. `Show` enters the panel in the shared list of its
 * navigation kind, and `CanShow` searches that list for a rival that is still appearing. Child
 * panels follow their parent: they come in once it has arrived and start to leave when it does.
 * The callbacks given to `Show` and `Hide` run from the tweens, so they come after those calls
 * have been accepted.
 */
#include "framework/panels/ui_anim.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/panels/ui_anim_manager.h"

namespace framework {
namespace {

// Null means that the panel takes no part in navigation: it has no rivals and is never listed.
UIAnimManager::Panels* ListOf(NavigationType navigation) {
  if (navigation == NavigationType::None) return nullptr;
  return navigation == NavigationType::Screen ? &UIAnimManager::ScreenList() : &UIAnimManager::PopupList();
}

void RunIfSet(const UIAnim::Action& action) {
  if (action) action();
}

}  // namespace

void UIAnim::Describe(engine::Fields& fields) {
  fields.Add("navigation", _navigation);
  fields.Add("playWithParent", _playWithParent);
  fields.Add("playAnimAtStart", _playAnimAtStart);
  fields.Add("animationIn", _in.animation);
  fields.Add("easeIn", _in.ease);
  fields.Add("positionStart", _in.offScreen);
  fields.Add("timeAnimationIn", _in.time);
  fields.Add("timeDelayIn", _in.delay);
  fields.Add("onShowStart", _onShowStart);
  fields.Add("onShowCompleted", _onShowCompleted);
  fields.Add("animationOut", _out.animation);
  fields.Add("easeOut", _out.ease);
  fields.Add("positionOut", _out.offScreen);
  fields.Add("timeAnimationOut", _out.time);
  fields.Add("timeDelayOut", _out.delay);
  fields.Add("onHideCompleted", _onHideCompleted);
  fields.AddCall("SetShow", this, &UIAnim::SetShow);
  fields.AddCall("SetHide", this, &UIAnim::SetHide);
  fields.AddCall("SetActive", this, &UIAnim::SetActive);
}

/// Not left to `Awake` alone: a panel that begins switched off wakes only in the middle of its first show.
void UIAnim::Prepare() {
  // The pointer doubles as the mark that this was done, as `Awake`, `Show` and `Hide` all call
  // here.
  if (_rectTransform) return;
  _rectTransform = &engine::RectTransform::Of(GetNode());
  // One fading direction is enough to make both fade, because `Move` looks only at `_canvasGroup`.
  // With `FadeIn` and `SlideOut`, the panel also leaves by its alpha.
  if (_in.animation == AnimType::FadeIn || _out.animation == AnimType::FadeOut) {
    _canvasGroup = &GetNode().GetOrAddComponent<engine::CanvasGroup>();
  }
}

void UIAnim::Start() {
  if (_status != UIAnimStatus::IsHide) return;  // Shown before its first frame.
  // Switching off here raises no status event, since the status is `IsHide` already.
  _playAnimAtStart ? Show() : SetActive(false);
}

void UIAnim::SetStatus(UIAnimStatus status) {
  // The new value is stored before the event, so a handler that asks for `Status()` sees it.
  // Setting the same status again raises nothing.
  if (std::exchange(_status, status) != status) OnAnimStatusChanged.Raise(status);
}

// Only `IsShowing` blocks. A rival that has fully arrived does not, so popups can be stacked one
// after another. The null test is for listed panels that are gone.
bool UIAnim::CanShow() const {
  const auto isAppearing = [](const UIAnim* panel) { return panel && panel->_status == UIAnimStatus::IsShowing; };
  const UIAnimManager::Panels* rivals = ListOf(_navigation);
  return _status == UIAnimStatus::IsHide && !(rivals && std::ranges::any_of(*rivals, isAppearing));
}

void UIAnim::Show(Action onShowStart, Action onShowCompleted, Action onHideCompleted) {
  if (!CanShow()) return engine::LogWarning("{} Show {}", GetNode().Name(), engine::EnumName(_status));
  Prepare();
  SetStatus(UIAnimStatus::IsShowing);
  if (UIAnimManager::Panels* list = ListOf(_navigation); list && std::count(list->begin(), list->end(), this) == 0) {
    list->emplace_back(this);
  }
  // Made transparent before the node is switched on, so that a fading panel is not seen at its old
  // alpha.
  if (_canvasGroup) _canvasGroup->SetAlpha(0);
  SetActive(true);
  engine::Tweens::Complete(_rectTransform);
  _rectTransform->SetAnchoredPosition(UIAnimManager::GetPosBy(*_rectTransform, _in.offScreen));
  engine::Tweens::Complete(_canvasGroup);

  Move(_in, 1, glm::vec2(0))
      .OnStart([this, onShowStart] {
        RunIfSet(onShowStart);
        _onShowStart.Raise();
      })
      .OnComplete([this, onShowCompleted] {
        ShowChilds();
        SetStatus(UIAnimStatus::IsShow);
        RunIfSet(onShowCompleted);
        _onShowCompleted.Raise();
      });
  // Reached only by an accepted show, so a refused one leaves the earlier action in place.
  _actionOnHideCompleted = std::move(onHideCompleted);
}

void UIAnim::Hide(Action onCompleted, bool force) {
  if (!force && (_status == UIAnimStatus::IsHide || _status == UIAnimStatus::IsHiding)) return;
  Prepare();
  SetStatus(UIAnimStatus::IsHiding);
  const glm::vec2 offScreen = UIAnimManager::GetPosBy(*_rectTransform, _out.offScreen);
  _canvasGroup ? engine::Tweens::Complete(_canvasGroup) : engine::Tweens::Complete(_rectTransform);
  // If what was finished was an earlier hide, a show must still wait for the end of this one.
  if (_status == UIAnimStatus::IsHide) SetStatus(UIAnimStatus::IsHiding);

  Move(_out, 0, offScreen).OnStart([this] { HideChilds(); }).OnComplete([this, onCompleted] {
    FinishHide(onCompleted);
  });
}

/// Fades to `alpha` or slides to `position`, whichever this panel does.
engine::Tween& UIAnim::Move(const Motion& motion, float alpha, glm::vec2 position) {
  engine::Tween& tween = _canvasGroup ? engine::TweenAlpha(*_canvasGroup, alpha, motion.time)
                                      : engine::TweenAnchoredPosition(*_rectTransform, position, motion.time);
  return tween.Delayed(motion.delay).Eased(motion.ease).Unscaled().OwnedBy(this);
}

void UIAnim::FinishHide(const Action& onCompleted) {
  // Taken out before it runs: the action may call `Show`, which stores a new one here, and
  // clearing the member afterwards would lose that.
  const Action kept = std::exchange(_actionOnHideCompleted, {});
  // Set ahead of the callbacks, since `CanShow` demands `IsHide`. This is what lets a message box
  // open the next one from `OnHideEndAction`: the status becomes `IsShowing`, and the last line
  // then leaves the node on.
  SetStatus(UIAnimStatus::IsHide);
  RunIfSet(kept);
  _onHideCompleted.Raise();
  RunIfSet(onCompleted);
  if (_status == UIAnimStatus::IsHide) SetActive(false);  // Unless a callback has shown it again.
}

// Looks at direct children only and keeps the first result that is not empty, so a child added
// after that is not picked up. The caller gets a copy, which stays valid while the children's
// callbacks run.
std::vector<engine::Ref<UIAnim>> UIAnim::ChildPanels() {
  if (_listAnimation.empty()) {
    for (engine::Node* child : GetNode().Children()) {
      UIAnim* panel = child->GetComponent<UIAnim>();
      if (panel && panel->_playWithParent) _listAnimation.emplace_back(panel);
    }
  }
  return _listAnimation;
}

void UIAnim::ShowChilds() {
  for (const auto& child : ChildPanels()) {
    if (child) child->Show();
  }
}

void UIAnim::HideChilds() {
  for (const auto& child : ChildPanels()) {
    if (child) child->Hide();
  }
}

}  // namespace framework
