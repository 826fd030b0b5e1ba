/*
 * Shows the price and restarts the lock's wobble from a clean pose each time. One looped tween
 * drives a strength between 1 and 0, from which both the size and the tilt follow.
 */
#include "frontend/main_screen/editor_lock.h"

#include "data/registry/app.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"

namespace frontend {
namespace {

constexpr float kWobbleTime = 0.5f;  ///< Seconds each way.
constexpr float kWobbleScale = 1.1f;
constexpr float kWobbleDegrees = 10;
constexpr int kFramesPerJolt = 5;

}  // namespace

void EditorLock::Describe(engine::Fields& fields) {
  fields.Add("editorLockCoinsText", _editorLockCoinsText);
  fields.Add("editorLockImage", _editorLockImage);
  fields.Add("canBuyColor", _canBuyColor);
}

void EditorLock::Awake() { _originPriceColor = _editorLockCoinsText->GetColor(); }

void EditorLock::Show(bool isEnoughCoins) {
  GetNode().SetActive(true);
  _editorLockCoinsText->SetText(std::to_string(data::App::EDITOR_PRICE));
  _editorLockCoinsText->SetColor(isEnoughCoins ? _canBuyColor : _originPriceColor);
  // The wobble loops for ever, so it must be killed before the angle and scale that it left in
  // mid-swing are reset.
  engine::Tweens::Kill(_editorLockImage);
  _editorLockImage->SetLocalAngle(0);
  _editorLockImage->SetLocalScale(1);
  if (isEnoughCoins) Wobble();
}

void EditorLock::Wobble() {
  const auto apply = [&lock = *_editorLockImage](float strength) {
    lock.SetLocalScale(engine::Lerp(1.f, kWobbleScale, strength));
    // The tilt is rolled anew only on frames divisible by 5. At strength 0.5 the scale is 1.05 and
    // the tilt lies within 5 degrees either way.
    if (engine::Time::FrameCount() % kFramesPerJolt != 0) return;
    lock.SetLocalAngle(strength * engine::Random().Range(-kWobbleDegrees, kWobbleDegrees));
  };
  _editorLockImage->SetLocalScale(kWobbleScale);
  engine::TweenValue(_editorLockImage, 1.f, 0, kWobbleTime, apply)
      .Eased(engine::Ease::OutCubic)
      .Looped(engine::Tween::kForever, engine::Loop::PingPong)
      .Unscaled();
}

}  // namespace frontend
