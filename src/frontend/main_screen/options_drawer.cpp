/*
 * Slides the options drawer open and shut, and keeps the icons of the two switches in step with
 * the saved settings. The drawer's active flag decides which way Toggle goes. Each switch saves
 * first and then redraws from the stored values, so the icons hold no state of their own.
 */
#include "frontend/main_screen/options_drawer.h"

#include "data/registry/app.h"
#include "engine/animation/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/audio/music_manager.h"
#include "gameplay/audio/sound_switch.h"

namespace frontend {
namespace {

using data::App;
using engine::Ease;

constexpr float kSlideTime = 0.35f;
constexpr float kOpenDegrees = -180;

}  // namespace

void OptionsDrawer::Describe(engine::Fields& fields) {
  fields.Add("optionsButton", _optionsButton);
  fields.Add("optionsButtonsTransform", _optionsButtonsTransform);
  fields.Add("soundButton", _soundButton);
  fields.Add("soundOnImage", _soundOnImage);
  fields.Add("soundOffImage", _soundOffImage);
  fields.Add("slowmoButton", _slowmoButton);
  fields.Add("slowmoOnImage", _slowmoOnImage);
  fields.Add("slowmoOffImage", _slowmoOffImage);
}

void OptionsDrawer::Awake() {
  _optionsButton->onClick.Subscribe(this, &OptionsDrawer::Toggle);
  _soundButton->onClick.Subscribe(this, &OptionsDrawer::SwitchSound);
  _slowmoButton->onClick.Subscribe(this, &OptionsDrawer::SwitchSlowMo);
  ShowSwitches();
}

void OptionsDrawer::Toggle() {
  // Nothing here resets the ref, so the guard counts on it reading empty once the tween has gone.
  if (_tween) return;
  engine::RectTransform& drawer = *_optionsButtonsTransform;
  const bool opens = !drawer.GetNode().IsActiveSelf();
  // The size is read off the drawer itself, which is right only while no slide runs. A press
  // halfway through a 300 pixel slide would otherwise take 150 for the full height.
  const float fullHeight = drawer.Size().y;
  const auto setHeight = [&drawer](float height) { drawer.SetHeight(height); };

  engine::TweenLocalAngle(_optionsButton->GetNode(), opens ? kOpenDegrees : 0, kSlideTime)
      .Eased(Ease::OutBack)
      .Unscaled();
  if (opens) {
    drawer.GetNode().SetActive(true);
    // Collapsed at once, so that the drawer does not flash at full height before the tween's first
    // step.
    setHeight(0);
    _tween = &engine::TweenValue(&drawer, 0.f, fullHeight, kSlideTime, setHeight).Eased(Ease::OutBack).Unscaled();
    return;
  }
  // OutBack overshoots its target, which on the way to 0 would make the height negative; OutCubic
  // stops there.
  _tween = &engine::TweenValue(&drawer, fullHeight, 0, kSlideTime, setHeight).Eased(Ease::OutCubic).Unscaled();
  _tween->OnComplete([&drawer, fullHeight] {
    drawer.GetNode().SetActive(false);
    // Put back while the node is off and unseen, since the next opening reads its full height from
    // here.
    drawer.SetHeight(fullHeight);
  });
}

void OptionsDrawer::SwitchSound() {
  data::PlayerPrefBool& sound = App::UserData().Sound;
  sound.SetAndSave(!sound.Value());
  gameplay::ApplySoundSwitch();
  ShowSwitches();
  sound.Value() ? gameplay::MusicManager::PlayMenuMusic() : gameplay::MusicManager::StopMusic(/*pause=*/true);
}

void OptionsDrawer::SwitchSlowMo() {
  App::UserData().SlowMo.SetAndSave(!App::UserData().SlowMo.Value());
  ShowSwitches();
}

void OptionsDrawer::ShowSwitches() {
  const data::PlayerData& player = App::UserData();
  _soundOnImage->SetActive(player.Sound.Value());
  _soundOffImage->SetActive(!player.Sound.Value());
  _slowmoOnImage->SetActive(player.SlowMo.Value());
  _slowmoOffImage->SetActive(!player.SlowMo.Value());
}

}  // namespace frontend
