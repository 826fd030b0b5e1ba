/*
 * Plays a recorded ride on a rebuilt stage and steers it mostly by the global time scale: 0 is
 * pause, and the speed steps and winding are other scales. Awake stops time and hands the replay
 * over; Begin then wires the controls or, if there is no replay, offers the way out. _playing
 * holds what the player chose, while the manager's IsPlaying tells whether the clip is running,
 * even at scale 0. Winding and rewinding leave the choice alone, so that Release can return to it.
 */
#include "frontend/replay_scene/replay_scene.h"

#include "data/registry/app.h"
#include "engine/animation/tween.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "framework/loading/loading.h"
#include "framework/localisation/sl.h"
#include "framework/panels/message_box.h"
#include "frontend/replay_scene/save_replay_dialog.h"
#include "gameplay/audio/music_manager.h"
#include "gameplay/hazards/angular_velocity.h"
#include "gameplay/ride/ride_stage.h"
#include "replay/recorder/replay_manager.h"

namespace frontend {
namespace {

using data::App;
using engine::Scenes;
using engine::Time;
using framework::Sl;

constexpr float kWindingTimeScale = 4;
constexpr float kRewindSpeed = -2;  ///< Against a clip that keeps running forwards, so the net speed is -1.
constexpr float kJustBeforeTheEnd = 0.1f;

}  // namespace

ReplayScene* ReplayScene::Instanse() { return engine::Singleton<ReplayScene>(); }

void ReplayScene::Describe(engine::Fields& fields) {
  fields.Add("stage", _stage);
  fields.Add("replayManager", _replayManager);
  fields.Add("exitButton", _exitButton);
  fields.Add("playButton", _playButton);
  fields.Add("playImage", _playImage);
  fields.Add("pauseImage", _pauseImage);
  fields.Add("backwardsButton", _backwardsButton);
  fields.Add("forwardsButton", _forwardsButton);
  fields.Add("speedDownButton", _speedDownButton);
  fields.Add("speedUpButton", _speedUpButton);
  fields.Add("slider", _slider);
  fields.Add("timescaleText", _timescaleText);
  fields.Add("saveButton", _saveButton);
}

void ReplayScene::Awake() {
  engine::Singleton<ReplayScene>() = this;
  Time::SetScale(0);
  // After a failed rebuild the manager is given nothing, which is what Begin later tests for.
  if (Rebuild()) _replayManager->SetReplay(App::Replay());
  gameplay::MusicManager::StopMusic();
}

void ReplayScene::Update() {
  // The clip has run out by itself, so the button's image and the time scale have to follow.
  if (_playing && !_replayManager->IsPlaying()) SetPlaying(false);
  // Set without notifying, so that following the clip does not come back as a Seek on every frame.
  _slider->SetValueWithoutNotify(_replayManager->ReplayTime());
}

void ReplayScene::OnDestroy() {
  App::ReplayFromMenu() = false;
  App::Replay() = nullptr;
  Time::SetScale(1);  // The clip may have run out, and paused the game, while the scene was fading away.
}

void ReplayScene::SetSpeedIndex(int index) {
  const int last = int(kSpeeds.size()) - 1;
  // Clamped, so the buttons may ask for the neighbouring step without checking the ends.
  _speedIndex = std::clamp(index, 0, last);
  _speedDownButton->SetInteractable(_speedIndex > 0);
  _speedUpButton->SetInteractable(_speedIndex < last);
  const float speed = kSpeeds[size_t(_speedIndex)];
  // While paused, the new speed is only noted and shown; SetPlaying(true) comes back through here
  // to apply it.
  if (_playing) Time::SetScale(speed);
  _timescaleText->SetText(fmt::format("{}{}", Sl::GetValue("ReplaySpeed"), speed));
  AllowSlowMo(_speedIndex == kDefaultSpeedIndex);
}

void ReplayScene::SetPlaying(bool playing) {
  _playing = playing;
  _playImage->SetActive(!playing);
  _pauseImage->SetActive(playing);
  if (!playing) return Time::SetScale(0);
  // A clip that has run out must be started again. One that is only paused still counts as
  // playing, and needs nothing but its time scale back.
  if (!_replayManager->IsPlaying()) {
    _replayManager->Play(/*fromStart=*/false);
    StopParticles();
  }
  SetSpeedIndex(_speedIndex);
}

void ReplayScene::SaveDialog() {
  // The dialog calls back at a time of its own, so the callback is tied to the life of this scene,
  // whose button it touches.
  ShowSaveReplayDialog(engine::WhileAlive(this, [this] { _saveButton->GetNode().SetActive(false); }));
}

void ReplayScene::StopParticles() const {
  for (engine::ParticleSystem* system : Scenes::FindComponents<engine::ParticleSystem>()) {
    // Only one-shot effects are cleared: after a jump in time they would show a moment that the
    // clip has left. Looping ones carry on.
    if (system->loop) continue;
    system->Clear();
    system->Stop();
  }
}

// False both when there is nothing to show and when an asset fails to load. Other exceptions pass
// through to the caller.
bool ReplayScene::Rebuild() const {
  if (!App::Replay() || !App::ReplayData()) return false;
  try {
    _stage->Rebuild(*App::Replay(), *App::ReplayData());
    return true;
  } catch (const engine::AssetError& error) {
    engine::LogWarning("The replay cannot be shown: {}", error.what());
    return false;
  }
}

engine::Routine ReplayScene::Begin() {
  co_await engine::EndOfFrame();
  // Wired before the replay is checked, so the player can leave even when there is nothing to
  // play.
  _exitButton->onClick.Subscribe(this, [this] { Leave(); });
  SetSpeedIndex(kDefaultSpeedIndex);
  SetPlaying(false);
  if (!_replayManager->Replay()) {
    // Leave picks its scene by this flag, so a replay that cannot be played leads to the menu,
    // wherever it was opened from.
    App::ReplayFromMenu() = true;
    framework::MessageBox::Show(
        Sl::GetValue("This replay cannot be played"),
        framework::MessageBoxConfig().SetOkButtonText(Sl::GetValue("ToMenu")).SetOkAction([this] { Leave(); }));
    co_return;
  }

  for (auto* spinner : Scenes::FindComponents<gameplay::AngularVelocity>()) spinner->SetEnabled(false);
  WireControls();
  _stage->Camera().SetPositionToTarget();
  _slider->SetRange(0, _replayManager->ReplayLength());
  // Started at time scale 0 with _playing false, so the clip stands still until the first press of
  // play lets time run.
  _replayManager->Play(/*fromStart=*/false);
}

void ReplayScene::WireControls() {
  _playButton->onClick.Subscribe(this, [this] { SetPlaying(!_playing); });
  _backwardsButton->AddOnDownListener([this] { StartRewind(); });
  _backwardsButton->AddOnUpListener([this] { Release(); });
  _forwardsButton->AddOnDownListener([this] { StartWinding(); });
  _forwardsButton->AddOnUpListener([this] { Release(); });
  _speedDownButton->onClick.Subscribe(this, [this] { SetSpeedIndex(_speedIndex - 1); });
  _speedUpButton->onClick.Subscribe(this, [this] { SetSpeedIndex(_speedIndex + 1); });
  _slider->onMoved.Subscribe(this, &ReplayScene::Seek);
  if (_saveButton) _saveButton->onClick.Subscribe(this, &ReplayScene::SaveDialog);
}

void ReplayScene::StartWinding() {
  StopAllRoutines();
  Time::SetScale(kWindingTimeScale);
  AllowSlowMo(false);
}

void ReplayScene::StartRewind() {
  StopParticles();
  _replayManager->IsEventsEnabled = false;
  // Has to come before the routine is started, because it stops all the routines of this
  // component.
  StartWinding();
  // A clip that has run out is picked up just short of its end: at 11.9 seconds for one of 12.
  if (!_replayManager->IsPlaying()) PlayFrom(_replayManager->ReplayLength() - kJustBeforeTheEnd);
  StartRoutine(Rewind(kRewindSpeed));
}

// With a time step of 0.08 the clip runs forward by 0.08 and is then set back by 0.16, which
// leaves it 0.08 earlier. The loop has no end of its own; Release stops it.
engine::Routine ReplayScene::Rewind(float speed) {
  while (true) {
    co_await engine::EndOfFrame();
    // Near the end, a long frame may have let the clip run out.
    PlayFrom(_replayManager->ReplayTime() + speed * Time::DeltaTime());
  }
}

void ReplayScene::PlayFrom(float time) const {
  if (!_replayManager->IsPlaying()) _replayManager->Play(/*fromStart=*/false);
  _replayManager->SetReplayTime(time);
}

// Serves both buttons, so it also undoes what only rewinding changes. If the replay was paused
// before the button was held, it is paused again afterwards.
void ReplayScene::Release() {
  _replayManager->IsEventsEnabled = true;
  StopAllRoutines();
  Time::SetScale(_playing ? kSpeeds[size_t(_speedIndex)] : 0);
  AllowSlowMo(_speedIndex == kDefaultSpeedIndex);
}

void ReplayScene::Seek(float time) {
  StopParticles();
  PlayFrom(time);
  // While the replay is paused the camera does not follow by itself.
  gameplay::CameraFollow& camera = _stage->Camera();
  camera.GetNode().SetPosition(camera.Target()->Position2());
}

void ReplayScene::AllowSlowMo(bool allow) const {
  gameplay::Doll* doll = _stage->Doll();
  if (!doll) return;
  doll->IsUseSlowMo = allow;
  // An ease of the time scale that targets the doll would go on overwriting the speed just set.
  engine::Tweens::Kill(doll);
}

void ReplayScene::Leave() const {
  Time::SetScale(1);
  framework::Loading::Load(App::ReplayFromMenu() ? "1_Menu" : "2_Game");
}

}  // namespace frontend
