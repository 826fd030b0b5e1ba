/*
 * Slides the controls between their open position and one 300 units lower. Start records the open
 * position, and both targets are worked out from it, so a press in mid-slide does not make them
 * drift.
 */
#include "frontend/replay_scene/controls_drawer.h"

#include "engine/animation/tween.h"
#include "engine/ui/rect_transform.h"

namespace frontend {
namespace {

constexpr glm::vec2 kClosedOffset{0, -300};
constexpr float kOpenTime = 0.35f;
constexpr float kCloseTime = 0.5f;

}  // namespace

void ControlsDrawer::Start() {
  _controlsPosition = engine::RectTransform::Of(GetNode()).AnchoredPosition();
  _showHideButton->onClick.Subscribe(this, &ControlsDrawer::Toggle);
}

void ControlsDrawer::Toggle() {
  const bool open = _controlsVisible = !_controlsVisible;
  // The arrow turns rather than the whole button, whose raised face would stand on its head.
  engine::Node& arrow = *_showHideButton->GetNode().Children().at(0);
  // Unscaled, like the slide below, because a paused replay holds the time scale at 0.
  engine::TweenLocalAngle(arrow, open ? 0 : -180, kOpenTime).Eased(engine::Ease::OutBack).Unscaled();
  engine::TweenAnchoredPosition(engine::RectTransform::Of(GetNode()),
                                open ? _controlsPosition : _controlsPosition + kClosedOffset,
                                open ? kOpenTime : kCloseTime)
      .Eased(engine::Ease::OutBack)
      .Unscaled();
}

}  // namespace frontend
