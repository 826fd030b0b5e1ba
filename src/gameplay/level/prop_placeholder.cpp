#include "gameplay/level/prop_placeholder.h"

#include "engine/animation/tween.h"
#include "gameplay/level/level.h"

namespace gameplay {
namespace {

constexpr float kPopTime = 0.35f;
constexpr float kShowDelay = 0.15f;

}  // namespace

void PropPlaceholder::Awake() { Marker().SetLocalScale(0); }

void PropPlaceholder::OnPointerClick(const engine::PointerEvent&) { _level->PerformPropPlaceholderClick(*this); }

void PropPlaceholder::Init(Level& level, int index) {
  _level = &level;
  _index = index;
}

void PropPlaceholder::Show() {
  engine::Tweens::Kill(&Marker());
  Marker().SetLocalScale(0);
  GetNode().SetActive(true);
  // A marker is made for a view of size 1, so that it is as easy to tap however much of the level is shown.
  engine::TweenScale(Marker(), _level->CameraPropsOrtho(), kPopTime).Delayed(kShowDelay).Eased(engine::Ease::OutBack);
}

void PropPlaceholder::Hide() {
  engine::Tweens::Kill(&Marker());
  engine::TweenScale(Marker(), 0, kPopTime).OnComplete([this] { GetNode().SetActive(false); });
}

}  // namespace gameplay
