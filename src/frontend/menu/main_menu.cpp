/*
 * Stages a crash behind the menu and leads from there into a ride. Open poses the doll on a random
 * vehicle, launches it at ten times normal speed and brings up the first screen after fixed waits,
 * hit or no hit. The first hit drops the doll's time scale to 1 and eases it on to nearly nothing.
 * Both level loaders end in LoadGame, which eases time back to normal during the fade.
 * StartService sets up the slot that IsFirstTime and Open use, so it has to run before them.
 */
#include "frontend/menu/main_menu.h"

#include "data/registry/app.h"
#include "data/save/data_manager.h"
#include "engine/animation/shake.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "framework/loading/loading.h"
#include "frontend/menu/menu_screens_manager.h"
#include "gameplay/audio/music_manager.h"
#include "gameplay/audio/time_scale_depended_audio.h"
#include "gameplay/camera/camera_follow.h"
#include "gameplay/doll/doll.h"
#include "gameplay/vehicle/vehicle.h"

namespace frontend {
namespace {

using data::App;
using gameplay::MusicManager;

constexpr float kRunUpTimeScale = 10;
constexpr float kFrozenTimeScale = 0.01f;
constexpr float kFreezeTime = 1;
constexpr float kPause = 0.25f;  ///< Seconds before the launch, and between it and the main screen.
constexpr float kMinPower = 0.8f;
constexpr float kMaxPower = 0.9f;
constexpr float kRideMusicVolume = 0.25f;
constexpr engine::Shake kCrashShake{.seconds = 0.25f, .strength = 1};

struct Visits {
  bool firstTime = true;
};

}  // namespace

engine::Ref<MainMenu>& MainMenu::Instance() { return engine::Singleton<MainMenu>(); }

bool MainMenu::IsFirstTime() { return engine::Slot<Visits>().firstTime; }

data::GameConfig* MainMenu::GameConfig() { return data::DataManager::GameConfig(); }

void MainMenu::Describe(engine::Fields& fields) {
  fields.Add("level", _level);
  fields.Add("cameraFollow", _cameraFollow);
  fields.Add("doll", _doll);
  fields.Add("vehiclies", _vehiclies);
  fields.Add("props", _props);
}

void MainMenu::Awake() {
  Instance() = this;
  App::Init();
}

/// The next scene may be any, and none expects to find the game frozen.
void MainMenu::OnDestroy() { engine::Time::SetScale(1); }

engine::Routine MainMenu::Open() {
  engine::Slot<Visits>().firstTime = false;
  App::SetLevelColors(&_cameraFollow->GetCamera(), _level);
  InitMusicManager();
  Pose();
  // Both waits are in real time: an early hit must not keep the player from the menu.
  co_await engine::RealSeconds(kPause);
  Launch();
  // Comes to 0.25 / 10 = 0.025 real seconds, in which the ride covers a quarter of a second of its
  // own at the run-up scale.
  co_await engine::RealSeconds(kPause / kRunUpTimeScale);
  MenuScreensManager::Instanse()->ShowFirst();
}

void MainMenu::Pose() {
  _doll->PartHit.Subscribe(this, &MainMenu::OnPartHit);
  _doll->IsUseBehaviour = false;
  // All go off before one is picked, so whatever the scene had switched on, a single vehicle is
  // left.
  for (const auto& vehicle : _vehiclies) vehicle->GetNode().SetActive(false);
  _vehicle = engine::Random().Pick(_vehiclies);
  _vehicle->GetNode().SetActive(true);
  _doll->SetPose(_vehicle->Poses().at(0));
}

void MainMenu::Launch() {
  _doll->StartSimulate(0);
  _vehicle->StartSimulate(engine::Random().Range(kMinPower, kMaxPower), /*isManualMode=*/false);
  _doll->SetTimeScale(kRunUpTimeScale);

  const engine::Node* chosen = engine::Random().Pick(_props);
  for (engine::Node* prop : _props) prop->SetActive(prop == chosen);
  for (auto* sound : engine::Scenes::FindComponents<gameplay::TimeScaleDependedAudio>(engine::Search::All)) {
    if (sound->Audio()) sound->Audio()->SetMute(true);
  }
}

void MainMenu::OnPartHit() {
  // The run-up scale doubles as the mark that no hit has come yet. The first hit sets it to 1, so
  // the later hits of the same crash return here instead of starting the freeze and the shake
  // again.
  if (_doll->TimeScale() < kRunUpTimeScale) return;
  // Dropped at once, so that the one-second ease runs from 1 to 0.01 and not from 10.
  _doll->SetTimeScale(1);
  EaseTimeScale(kFrozenTimeScale, kFreezeTime);

  // By the change of the offset, since the camera goes on following.
  engine::Node& camera = _cameraFollow->GetNode();
  engine::TweenShake(&camera, kCrashShake, [&camera, last = glm::vec2(0)](glm::vec2 offset) mutable {
    // Offsets of 0.3 and then 0.1 move the camera by 0.3 and then by -0.2. The moves add up to the
    // latest offset, so a shake that ends at zero leaves the camera where following has brought
    // it.
    camera.SetPosition(camera.Position2() + offset - std::exchange(last, offset));
  }).Unscaled();
}

// Runs on unscaled time, as the tween would otherwise be slowed by the very scale that it is
// lowering.
void MainMenu::EaseTimeScale(float to, float seconds) {
  gameplay::Doll* doll = _doll;
  const auto get = [doll] { return doll->TimeScale(); };
  const auto set = [doll](float scale) { doll->SetTimeScale(scale); };
  engine::TweenProperty(doll, "timeScale", get, set, to, seconds).Eased(engine::Ease::OutExpo).Unscaled();
}

void MainMenu::InitMusicManager() {
  // Caught here so that Open still goes on to the launch and the menu when the music fails.
  try {
    MusicManager::Init();
    MusicManager::SetTimeScaleDepended(false);
    MusicManager::SetMusicVolume(1);
    App::UserData().Sound.Value() ? MusicManager::PlayMenuMusic() : MusicManager::StopMusic(/*pause=*/true);
  } catch (const std::exception& exception) {
    engine::LogException(exception);
  }
}

void MainMenu::LoadLevel(std::string levelName) { LoadGame(std::move(levelName), nullptr); }

void MainMenu::LoadCustomLevel(std::shared_ptr<data::CustomLevel> level) { LoadGame("Custom", std::move(level)); }

void MainMenu::LoadGame(std::string levelName, std::shared_ptr<data::CustomLevel> customLevel) {
  EaseTimeScale(1, framework::Loading::FadeTime());
  MusicManager::SetMusicVolume(kRideMusicVolume);
  App::SetCurrentLevelName(std::move(levelName));
  // Set for built-in levels too: their null replaces a custom level left from an earlier ride.
  App::CustomLevel() = std::move(customLevel);
  framework::Loading::Load("2_Game");
}

void MainMenu::StartService() { engine::StartSlot<Visits>(); }

}  // namespace frontend
