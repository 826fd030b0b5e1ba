#pragma once

#include <functional>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Tween;
}  // namespace engine

namespace framework {

enum class UIAnimStatus { IsHide, IsShowing, IsHiding, IsShow };
/// Two panels of one kind, other than `None`, cannot be appearing at the same time.
enum class NavigationType { None, Screen, Popup };
enum class AnimType { None, SlideIn, SlideOut, FadeIn, FadeOut };
enum class MovePosition { ParentPosition, TopScreenEdge, RightScreenEdge, BottomScreenEdge, LeftScreenEdge };

/// A panel that comes and goes by sliding over a screen edge or by fading, whatever the time scale. While it is hidden
/// its node is switched off. When shown its anchored position is (0, 0).
class UIAnim : public engine::Component {
 public:
  using Action = std::function<void()>;
  using OnStatusChangedDelegate = engine::Event<UIAnimStatus>;

  /// Refused, with a warning, unless the panel is hidden and no other of its kind is appearing. `onHideCompleted` is
  /// kept for the end of the next hide.
  void Show(Action onShowStart = {}, Action onShowCompleted = {}, Action onHideCompleted = {});
  /// Without `force`, ignored while the panel is hidden or hiding. A show that is still running is finished first.
  void Hide(Action onCompleted = {}, bool force = false);
  void ShowChilds();
  void HideChilds();

  // For the calls that scenes bind.
  void SetShow() { Show(); }
  void SetHide(bool force) { Hide({}, force); }
  void SetActive(bool active) { GetNode().SetActive(active); }

  UIAnimStatus Status() const { return _status; }
  void SetStatus(UIAnimStatus status);
  bool IsAnimation() const { return _status == UIAnimStatus::IsShowing || _status == UIAnimStatus::IsHiding; }
  void SetTimeDelayIn(float seconds) { _in.delay = seconds; }
  void SetTimeDelayOut(float seconds) { _out.delay = seconds; }
  float TimeAnimationIn() const { return _in.time; }
  float TimeAnimationOut() const { return _out.time; }

  void Describe(engine::Fields& fields) override;
  void Awake() override { Prepare(); }
  void Start() override;

  OnStatusChangedDelegate OnAnimStatusChanged;

 private:
  /// One direction of the animation.
  struct Motion {
    AnimType animation;
    engine::Ease ease;
    float time;  ///< Seconds, like the delay.
    float delay = 0;
    MovePosition offScreen = MovePosition::BottomScreenEdge;
  };

  void Prepare();
  bool CanShow() const;
  engine::Tween& Move(const Motion& motion, float alpha, glm::vec2 position);
  void FinishHide(const Action& onCompleted);
  std::vector<engine::Ref<UIAnim>> ChildPanels();

  NavigationType _navigation = NavigationType::None;
  bool _playWithParent = true;
  bool _playAnimAtStart = false;
  Motion _in{AnimType::SlideIn, engine::Ease::OutCubic, 0.25f};
  Motion _out{AnimType::SlideOut, engine::Ease::InCubic, 0.175f};
  engine::Event<> _onShowStart;
  engine::Event<> _onShowCompleted;
  engine::Event<> _onHideCompleted;

  UIAnimStatus _status = UIAnimStatus::IsHide;
  engine::RectTransform* _rectTransform = nullptr;
  engine::CanvasGroup* _canvasGroup = nullptr;  ///< Only a fading panel has one.
  Action _actionOnHideCompleted;
  std::vector<engine::Ref<UIAnim>> _listAnimation;
};

}  // namespace framework
