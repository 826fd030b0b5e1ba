/*
 * Shows one power value as fill, colour and size at once, and charges by swinging it with a tween
 * tied to this component, so a running tween is itself the charging state.
 */
#include "gameplay/ride/power_bar.h"

#include "engine/animation/tween.h"

namespace gameplay {
namespace {

constexpr float kSwingTime = 0.5f;

}  // namespace

void PowerBar::Describe(engine::Fields& fields) {
  fields.Add("scale", _scale);
  fields.Add("minColor", _minColor);
  fields.Add("maxColor", _maxColor);
}

void PowerBar::SetValue(float value) {
  value = engine::Clamp01(value);
  auto& image = RequireComponent<engine::Image>();
  image.SetFillAmount(value);
  image.SetColor(engine::Lerp(_minColor, _maxColor, value));
  // At the default scale of 1.25, a value of 0.5 gives a size of 1.125.
  GetNode().SetLocalScale(engine::Lerp(1.f, _scale, value));
}

void PowerBar::StartCharging() {
  // Two swings at once would fight over the value.
  StopCharging();
  engine::TweenValue(this, Value(), 1, kSwingTime, [this](float value) { SetValue(value); })
      .Eased(engine::Ease::InQuad)
      .Looped(engine::Tween::kForever, engine::Loop::PingPong);
}

void PowerBar::StopCharging() { engine::Tweens::Kill(this); }

bool PowerBar::IsCharging() const { return engine::Tweens::IsRunning(this); }

}  // namespace gameplay
