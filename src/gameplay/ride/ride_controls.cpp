/*
 * Turns presses on the HUD into calls on Game, with Game's phase deciding what a press means. The
 * play button charges the power bar while held, gives up the charge when the pointer slides off,
 * and launches on the click with the value reached. Props mode hands the camera from following the
 * doll to a fixed view of the placeholders, and back on leaving. The pause stops the clock and
 * shows a dialog, whose resume and menu actions restore the former time scale.
 */
#include "gameplay/ride/ride_controls.h"

#include "data/registry/app.h"
#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "framework/loading/loading.h"
#include "framework/localisation/sl.h"
#include "framework/panels/message_box.h"
#include "gameplay/doll/doll.h"
#include "gameplay/level/level_analytics.h"
#include "gameplay/level/prop_placeholder.h"
#include "gameplay/level/props_view.h"
#include "gameplay/ride/game.h"
#include "gameplay/ride/ride_finish.h"

namespace gameplay {
namespace {

using engine::Time;
using framework::Loading;
using framework::Sl;

constexpr float kCameraTravelTime = 0.75f;
// Of a level's props view size: the height of a placeholder's marker, which stands on its point, and room beside.
constexpr float kMarkerHeight = 0.25f;
constexpr float kRoomBeside = 0.08f;

}  // namespace

void RideControls::Start() {
  _game = &RequireComponent<Game>();
  const RideHud& hud = _game->Hud();
  WirePlayButton();
  WirePedals();
  // The doll is looked up at the press, because SelectDoll can replace it after this wiring.
  hud.ejectButton->AddOnDownListener([this] { _game->Stage().Doll()->Eject(); });
  hud.prevPoseButton->onClick.Subscribe(_game.Get(), &Game::PrevPose);
  hud.nextPoseButton->onClick.Subscribe(_game.Get(), &Game::NextPose);
  hud.pauseButton->onClick.Subscribe(this, [this] { ShowPauseDialog(); });
  // A HUD may come without a props or replay button.
  if (hud.propsButton) hud.propsButton->onClick.Subscribe(this, &RideControls::EnterPropsMode);
  if (hud.replayButton) hud.replayButton->onClick.Subscribe(this, [] { Loading::Load("3_Replay"); });
}

void RideControls::WirePlayButton() {
  framework::MyButton& play = *_game->Hud().playButton;
  play.AddOnClickListener([this] { OnPlayClick(); });
  play.AddOnDownListener([this] { Charge(); });
  // A pointer that slides back while held sends no new press, so the charge is taken up again
  // here. A swing already running is left to go on.
  play.AddOnEnterListener([this] {
    if (engine::Input::PointerHeld() && !_game->Hud().powerBar->IsCharging()) Charge();
  });
  play.AddOnExitListener([this] { AbandonCharge(); });
}

void RideControls::WirePedals() {
  const RideHud& hud = _game->Hud();
  // The first press launches at full power, with no gauge to charge; from then on the pedal
  // drives.
  hud.accelerateButton->AddOnDownListener(
      [this] { _game->Phase() == RidePhase::Ready ? _game->StartSimulation(1) : Drive(1); });
  hud.accelerateButton->AddOnUpListener([this] { Drive(0); });
  hud.stopButton->AddOnDownListener([this] { Drive(-1); });
  hud.stopButton->AddOnUpListener([this] { Drive(0); });
}

// One button with three uses: it ends props mode, launches from Ready, and in other phases loads
// the game scene afresh. The time scale is reset before that load, since the ride may be in slow
// motion.
void RideControls::OnPlayClick() {
  if (_game->Phase() == RidePhase::PlacingProps) return LeavePropsMode();
  if (_game->Phase() != RidePhase::Ready) {
    Time::SetScale(1);
    return Loading::Load("2_Game");
  }
  PowerBar& bar = *_game->Hud().powerBar;
  // Stopping keeps the value reached, so it can still be read for the launch.
  bar.StopCharging();
  _game->StartSimulation(bar.Value());
}

void RideControls::Charge() {
  if (_game->Phase() != RidePhase::Ready) return;
  _game->Hud().powerBar->StartCharging();
  _game->Hud().HideTip();
}

// A click stops the charge before it launches, so a pointer that leaves the button after that
// finds nothing to abandon.
void RideControls::AbandonCharge() {
  if (!_game->Hud().powerBar->IsCharging() || _game->Phase() != RidePhase::Ready) return;
  _game->Hud().powerBar->StopCharging();
  _game->Hud().powerBar->SetValue(0);
  LogGameStage(framework::GameState::Play, *_game->Stage().Level());
  CountPlay();
}

// Without a vehicle the pedals do nothing.
void RideControls::Drive(float input) const {
  if (Vehicle* vehicle = _game->Stage().Vehicle()) vehicle->DismountPower = input;
}

void RideControls::EnterPropsMode() {
  if (_game->Phase() != RidePhase::Ready) return;
  _game->SetPhase(RidePhase::PlacingProps);
  RideHud& hud = _game->Hud();
  hud.HideTip();
  // The button stays off until the camera has arrived. Otherwise an early press could leave props
  // mode while the tweens still move the camera.
  hud.playButton->SetIsEnabled(false);

  _game->Stage().Level()->SetPropPlaceholdersVisibility(true);
  // Following the doll would pull against the tweens that place the camera.
  _game->Stage().Camera().SetFollowTarget(false);
  StartRoutine(FramePlaceholders());
}

engine::Routine RideControls::FramePlaceholders() {
  co_await engine::EndOfFrame();
  const Level& level = *_game->Stage().Level();
  // The start and every placeholder are seen; the level's own framing gives the rest.
  engine::Rect mustSee = engine::Rect::FromCenter(_game->Stage().Doll()->TransformToFollow().Position2(), glm::vec2(0));
  for (const PropPlaceholder* placeholder : level.PropPlaceholders()) {
    mustSee = mustSee.Including(placeholder->GetNode().Position2());
  }
  const float size = level.CameraPropsOrtho();
  // With a size of 10, the area grows by 0.8 to the left, right and below, and by 2.5 above, where
  // the markers stand.
  mustSee = {mustSee.min - size * kRoomBeside, mustSee.max + size * glm::vec2(kRoomBeside, kMarkerHeight)};
  RideHud& hud = _game->Hud();
  const float height = float(engine::Screen::Size().y);
  // Fractions of the screen's height: a play button whose top edge is at 216 of 1080 gives 0.2.
  // The free band runs from there up to the lower edge of the title.
  const float freeBottom = engine::RectTransform::Of(hud.playButton->GetNode()).ScreenArea().max.y / height;
  const float freeTop = engine::RectTransform::Of(hud.PropsTitle()).ScreenArea().min.y / height;
  const PropsView view =
      FramePropsView(level.CameraPropsPosition(), size, mustSee, engine::Screen::Aspect(), freeBottom, freeTop);

  CameraFollow& camera = _game->Stage().Camera();
  engine::TweenValue(&camera, camera.OrthoSize(), view.orthographicSize, kCameraTravelTime, [&camera](float now) {
    camera.SetOrthoSize(now);
  }).Eased(engine::Ease::OutExpo);
  // Position and size take the same time, so the button comes back when both have arrived.
  engine::TweenPosition(camera.GetNode(), view.center, kCameraTravelTime)
      .Eased(engine::Ease::OutExpo)
      .OnComplete([&hud] { hud.playButton->SetIsEnabled(true); });
}

void RideControls::LeavePropsMode() {
  _game->Stage().Level()->SetPropPlaceholdersVisibility(false);
  _game->Stage().Camera().SetFollowTarget(true);
  _game->SetPhase(RidePhase::Ready);
}

// The caption counts only while its node is active; the camera's target is listed in any case.
std::vector<engine::Rect> RideControls::WhatThePauseLeavesInSight() const {
  std::vector<engine::Rect> areas{_game->Stage().Camera().TargetOnScreen()};
  if (const auto caption = RequireComponent<RideFinish>().CaptionOnScreen()) areas.push_back(*caption);
  return areas;
}

void RideControls::ShowPauseDialog() const {
  const float scale = Time::Scale();
  // At scale 0 a pause is already on. Going further would open a second dialog and remember 0 as
  // the scale to resume with.
  if (scale != 1 && scale != Doll::kSlowMoTimeScale) return;
  Time::SetScale(0);
  const auto resume = [scale] { Time::SetScale(scale); };
  const auto toMenu = [resume] {
    // The clock is set going before the menu loads, so that the pause does not carry over into it.
    resume();
    Game::Clear();
    Loading::Load("1_Menu");
  };
  framework::MessageBox::Show(Sl::GetValue("PauseDialog"),
                              framework::MessageBoxConfig()
                                  .SetOkButtonText(Sl::GetValue("Resume"))
                                  .SetOkAction(resume)
                                  .SetOnEscapeAction(resume)
                                  .SetCancelButton(true)
                                  .SetCancelButtonText(Sl::GetValue("ToMenu"))
                                  .SetCancelAction(toMenu)
                                  .SetKeepClearOf(WhatThePauseLeavesInSight())
                                  .SetAdditionalButton(data::App::CustomLevel() != nullptr)
                                  .SetAdditionalButtonText(Sl::GetValue("Editor"))
                                  .SetAdditionalAction([] { Loading::Load("4_LevelEditor"); }));
}

}  // namespace gameplay
