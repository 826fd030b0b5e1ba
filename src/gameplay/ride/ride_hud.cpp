/*
 * Decides which controls are on screen, from the phase and the ride's set-up, and animates the tip
 * and the mode button. Show works out each widget afresh and keeps no memory of the phase before,
 * so it can be called again at any time. The fades use unscaled time, so they run on whatever the
 * game's clock does.
 */
#include "gameplay/ride/ride_hud.h"

#include "engine/animation/tween.h"
#include "framework/loading/loading.h"
#include "framework/localisation/sl.h"

namespace gameplay {
namespace {

// Seconds of real time.
constexpr float kTipFadeIn = 0.5f;
constexpr float kTipFadeOut = 0.25f;
constexpr float kModeShrinkTime = 0.25f;
constexpr float kModeGrowTime = 0.5f;

// A widget that the scene does not have is passed over.
void SetVisible(const engine::Component* widget, bool visible) {
  if (widget) widget->GetNode().SetActive(visible);
}

}  // namespace

void RideHud::Describe(engine::Fields& fields) {
  fields.Add("playButton", playButton);
  fields.Add("ejectButton", ejectButton);
  fields.Add("accelerateButton", accelerateButton);
  fields.Add("stopButton", stopButton);
  fields.Add("prevPoseButton", prevPoseButton);
  fields.Add("nextPoseButton", nextPoseButton);
  fields.Add("characterButton", characterButton);
  fields.Add("vehicleButton", vehicleButton);
  fields.Add("propsButton", propsButton);
  fields.Add("changeModeButton", changeModeButton);
  fields.Add("freeCoinsButton", freeCoinsButton);
  fields.Add("pauseButton", pauseButton);
  fields.Add("replayButton", replayButton);
  fields.Add("powerBar", powerBar);
  fields.Add("gauge", _gauge);
  fields.Add("tipText", _tipText);
  fields.Add("poseTitle", _poseTitle);
  fields.Add("propsTitle", _propsTitle);
  fields.Add("scorePanel", _scorePanel);
  fields.Add("autoModeImage", _autoModeImage);
  fields.Add("manualModeImage", _manualModeImage);
}

void RideHud::Awake() {
  // Kept because the fades change the label's own alpha, and ShowTip needs the full colour to
  // return to.
  _tipColor = _tipText->GetColor();
  SetVisible(_tipText, false);
  SetVisible(replayButton, false);
}

void RideHud::Show(RidePhase phase, const RideSetUp& setUp) {
  const bool isReady = phase == RidePhase::Ready;
  const bool isPlacing = phase == RidePhase::PlacingProps;
  // The time in which the player launches or drives: pedals in manual mode, the play button
  // otherwise.
  const bool isInHand = isReady || phase == RidePhase::Riding;

  for (engine::Button* choice : {prevPoseButton, nextPoseButton, characterButton, vehicleButton}) {
    SetVisible(choice, isReady);
  }
  SetVisible(propsButton, isReady && setUp.hasPlaceholders);
  _poseTitle->SetActive(isReady);
  _propsTitle->SetActive(isPlacing);
  _scorePanel->SetActive(!isPlacing);
  SetVisible(changeModeButton, isReady && setUp.hasVehicle);
  SetVisible(ejectButton, phase == RidePhase::Riding && setUp.hasVehicle);
  // Relies on the order of RidePhase: Riding and whatever comes after it count as launched.
  SetVisible(pauseButton, phase >= RidePhase::Riding);
  SetVisible(accelerateButton, isInHand && setUp.isManual);
  SetVisible(stopButton, isInHand && setUp.isManual);
  // In manual mode the button is hidden in Ready and Riding, where the pedals take its place, and
  // appears once the rider is thrown. While props are placed it shows in both modes, as the way
  // out.
  SetVisible(playButton, (isInHand && !setUp.isManual) || isPlacing || phase == RidePhase::Thrown);
  _gauge->SetActive(phase != RidePhase::Settled && !isPlacing);
  playButton->SetText(framework::Sl::GetValue(isPlacing ? "DONE" : phase >= RidePhase::Riding ? "RESET" : "START"));
}

void RideHud::ShowTip() {
  // A fade-out still under way would hide the tip again when it ends.
  engine::Tweens::Kill(_tipText);
  SetVisible(_tipText, true);
  _tipText->SetAlpha(0);
  // The fade-in waits for as long as the loading screen takes to clear.
  engine::TweenColor(*_tipText, _tipColor, kTipFadeIn).Delayed(framework::Loading::FadeTime()).Unscaled();
}

void RideHud::HideTip() {
  engine::Tweens::Kill(_tipText);
  engine::TweenColor(*_tipText, _tipColor.WithAlpha(0), kTipFadeOut).Unscaled().OnComplete([this] {
    SetVisible(_tipText, false);
  });
}

// The button shows the picture of the other mode, the one a press leads to.
void RideHud::ShowMode(bool isManual) {
  _autoModeImage->SetActive(isManual);
  _manualModeImage->SetActive(!isManual);
}

// The pictures swap at scale 0, where the change is unseen. The button takes no presses for the
// whole 0.75 seconds, so two flips cannot overlap.
void RideHud::FlipMode(bool isManual) {
  changeModeButton->SetInteractable(false);
  engine::TweenScale(changeModeButton->GetNode(), 0, kModeShrinkTime).Unscaled().OnComplete([this, isManual] {
    ShowMode(isManual);
    engine::TweenScale(changeModeButton->GetNode(), 1, kModeGrowTime)
        .Eased(engine::Ease::OutBack)
        .Unscaled()
        .OnComplete([this] { changeModeButton->SetInteractable(true); });
  });
}

}  // namespace gameplay
