/*
 * Builds the ride from the player's selection and moves it through its phases. SetUp builds level,
 * doll, vehicle and pose in that order, then declares the ride ready. The Select methods change
 * the shared RideSelection and the stage together, so the next run of the scene starts from the
 * same choices. StartSimulation launches, and the doll's own events carry the ride on: to Thrown
 * here, and to its end in RideFinish. Goal progress stays unsaved until the ride is settled, and
 * leaving earlier reverts it.
 */
#include "gameplay/ride/game.h"

#include "data/registry/app.h"
#include "data/save/data_manager.h"
#include "engine/assets/resources.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/singleton.h"
#include "framework/loading/loading.h"
#include "gameplay/audio/music_manager.h"
#include "gameplay/level/level_analytics.h"
#include "gameplay/ride/ride_finish.h"
#include "gameplay/score/goal_panel.h"
#include "gameplay/score/score_panel.h"
#include "gameplay/selection/ride_selection.h"
#include "gameplay/shop/ad_offers.h"
#include "replay/recorder/replay_manager.h"

namespace gameplay {
namespace {

using data::App;
using framework::GameState;
using framework::Loading;

constexpr int kSamplesPerSecond = 15;
constexpr float kGoalBannerTime = 2;
constexpr float kEnoughForAnyGoal = 9'999'999;

struct PlayedTime {
  double countedUntil = 0;  ///< Real time since launch.
};

// Moves the mark to now while reading the old one, so that no span is counted twice: with the mark
// at 100 and now at 160, it adds 60 and the next count begins at 160.
void CountPlayedTime() {
  const double now = engine::Time::RealTime();
  App::UserData().PlayedTime.Add(int(now - std::exchange(engine::Slot<PlayedTime>().countedUntil, now)));
  App::UserData().PlayedTime.Save();
}

}  // namespace

void Game::Clear() { RideSelection::Current().Clear(); }

void Game::Describe(engine::Fields& fields) {
  fields.Add("stage", _stage);
  fields.Add("hud", _hud);
  fields.Add("scorePanel", _scorePanel);
  fields.Add("goalPanel", _goalPanel);
  fields.AddCall("CompleteGoal", this, &Game::CompleteGoal);
}

void Game::Awake() {
  engine::Singleton<RideContext>() = this;
  App::Init();
  // The run's own seed stays in the mix, so that a simulated clock does not make all runs alike.
  engine::Random().Seed(engine::Random().Bits() + uint64_t(engine::DateTime::Now().ToCalendar().millisecond));
  // In a custom level the goal stays null, which the code that settles the ride takes as having no
  // goal.
  if (!App::CustomLevel()) _goal = App::CurrentGoal();
  engine::Time::SetScale(1);
  MusicManager::StopMusic();
}

void Game::OnDestroy() {
  App::UserData().GoalValue.Revert();  // Progress counts only once its ride is settled.
  CountPlayedTime();
}

void Game::AddScore(int amount, ScoreType type, std::string_view desc, bool withElement) {
  _scorePanel->AddScore(amount, type, desc, withElement);
}

// Null until BuildDoll has put a doll on the stage.
engine::Node* Game::Target() const { return _stage->Doll() ? &_stage->Doll()->TransformToFollow() : nullptr; }

// Also serves as a refresh: SelectVehicle and ChangeManualMode pass the current phase again so
// that the buttons follow the new choice. The level can be null, as SetUp calls this before
// building it.
void Game::SetPhase(RidePhase phase) {
  _phase = phase;
  const Level* level = _stage->Level();
  _hud->Show(phase, {.hasVehicle = HasVehicle(),
                     .isManual = RideSelection::Current().isManualMode,
                     .hasPlaceholders = level && !level->PropPlaceholders().empty()});
}

replay::ReplayManager& Game::ReplayManager() const { return RequireComponent<replay::ReplayManager>(); }

void Game::SelectDoll(const std::string& name) {
  RideSelection& selection = RideSelection::Current();
  // The new name is stored even when it equals the old one, but then nothing is rebuilt. A new
  // doll has not taken the chosen pose yet, so the pose is applied again.
  if (std::exchange(selection.dollName, name) == name) return;
  BuildDoll();
  ApplyPose(selection.poseIndex);
}

void Game::SelectVehicle(const std::string& name) {
  RideSelection& selection = RideSelection::Current();
  if (name == selection.vehicleName) return;
  // Having no vehicle is stored as an empty name, so the catalogue's kNoItem is translated here.
  selection.vehicleName = name == data::kNoItem ? "" : name;
  _stage->SetVehicle(selection.vehicleName);
  // Manual mode needs something to drive, so taking the vehicle away falls back to automatic. This
  // has to follow SetVehicle, as HasVehicle asks the stage.
  if (!HasVehicle() && selection.isManualMode) ChangeManualMode();
  SetPhase(_phase);
  ApplyPose(0);
}

void Game::SelectProp(int placeholder, const std::string& name) {
  if (std::exchange(RideSelection::Current().propNames.at(size_t(placeholder)), name) != name) {
    _stage->SetProp(placeholder, name);
  }
}

void Game::ChangeManualMode() {
  bool& isManual = RideSelection::Current().isManualMode;
  isManual = !isManual;
  _hud->FlipMode(isManual);
  isManual ? _hud->HideTip() : _hud->ShowTip();
  SetPhase(_phase);
}

void Game::StartSimulation(float powerRange) {
  Doll& doll = *_stage->Doll();
  Vehicle* vehicle = _stage->Vehicle();
  // Recording starts before the level spawns, because each dropped body adds itself to the current
  // recorder.
  ReplayManager().StartRecord(App::CustomLevel().get(), kSamplesPerSecond, 0);
  // The vehicle's share of the holding force goes in before the doll starts to simulate.
  if (vehicle) doll.HoldersBreakForce += vehicle->AddDollHoldersBreakForce();
  doll.StartSimulate(powerRange);
  _stage->Level()->Spawn();
  if (vehicle) vehicle->StartSimulate(powerRange, RideSelection::Current().isManualMode);
  StartDismount.Raise();
  if (!App::CustomLevel()) App::UserData().AddStatistics(data::StatisticsName::StartsCount, 1);
  _hud->HideTip();
  SetPhase(RidePhase::Riding);
  framework::GameStateManager::SetCurrentState(GameState::Play);
}

// Raises the value without saving it. Settling the ride checks and stores it; if the scene ends
// first, OnDestroy reverts it.
void Game::CompleteGoal() {
  if (_goal) App::UserData().GoalValue.Set(kEnoughForAnyGoal);
}

engine::Routine Game::SetUp() {
  RideSelection& selection = RideSelection::Current();
  SetPhase(RidePhase::Building);
  // Nothing below may run without a level, so an unknown level name drops the selection and goes
  // back to the menu.
  if (!BuildLevel()) {
    Clear();
    // The loader drops a request while it is still uncovering this scene.
    while (Loading::IsVisible()) co_await engine::NextFrame();
    Loading::Load("1_Menu");
    co_return;
  }
  BuildDoll();
  _stage->SetVehicle(selection.vehicleName);
  _hud->ShowMode(selection.isManualMode);
  ApplyPose(selection.poseIndex);
  _scorePanel->ClearScore();
  _scorePanel->SetBestScore(App::UserData().GetLevelRecord(_stage->Level()->Name()));
  LogGameStage(GameState::Init, *_stage->Level());
  co_await engine::EndOfFrame();

  SetPhase(RidePhase::Ready);
  if (!selection.isManualMode) _hud->ShowTip();
  _goalPanel->ShowAndHide(Loading::FadeTime(), kGoalBannerTime, _goal);
  LogGameStage(GameState::Ready, *_stage->Level());
  framework::GameStateManager::SetCurrentState(GameState::Ready);
}

// Returns false when the current level is not in the catalogue. A custom level skips that test and
// leaves the prop choices alone.
bool Game::BuildLevel() {
  if (App::CustomLevel()) {
    _stage->BuildLevel(*App::CustomLevel());
    return true;
  }
  const std::string& name = App::CurrentLevelName();
  if (std::ranges::count(App::Levels(), name, &data::CatalogueItem::name) == 0) return false;
  _stage->BuildLevel(name);

  RideSelection& selection = RideSelection::Current();
  // Prop choices belong to one level. Coming from another level they are cleared, and the resize
  // then gives one blank name for each placeholder; on a restart of the same level they are kept.
  if (std::exchange(selection.propsLevel, name) != name) selection.propNames.clear();
  selection.propNames.resize(_stage->Level()->PropPlaceholders().size());
  _stage->SetProps(selection.propNames);
  return true;
}

void Game::BuildDoll() {
  _stage->SetDoll(RideSelection::Current().dollName);
  Doll& doll = *_stage->Doll();
  // The doll's own name is written back, so the selection names the doll that really stands on the
  // stage.
  RideSelection::Current().dollName = doll.Name();
  auto& finish = RequireComponent<RideFinish>();
  // The events belong to the doll, so each newly built one has to be subscribed to again.
  doll.MoveStart.Subscribe(&finish, &RideFinish::DollOnMoveStart);
  doll.MoveEnd.Subscribe(&finish, &RideFinish::DollOnMoveEnd);
  doll.BreakHolders.Subscribe(this, &Game::DollOnBreakHolders);
}

// Steps round in a ring: with 4 poses, 3 + 1 gives 4 and wraps to 0, while 0 - 1 wraps to 3. At
// least one pose must exist, and a doll in motion keeps its pose.
void Game::StepPose(int step, std::string item) {
  if (_stage->Doll()->IsSimulating()) return;
  const std::vector<DollPose>& poses = _stage->Poses();
  int& index = RideSelection::Current().poseIndex;
  index += step;
  if (index >= std::ssize(poses)) index = 0;
  if (index < 0) index = int(poses.size()) - 1;
  _stage->Doll()->SetPose(poses.at(size_t(index)));
  if (data::DataManager::GameConfig()) OfferInterstitial(GetNode().Name(), std::move(item), false, kInterstitialReward);
}

// Stores one less and lets NextPose step onto the index, so the wrap covers a stale one: index 7
// with 4 poses is stored as 6, steps to 7 and becomes 0.
void Game::ApplyPose(int index) {
  RideSelection::Current().poseIndex = index - 1;
  NextPose();
}

// A rider who has let go no longer drives. The phase moves on from Riding alone, so holders that
// break later cannot bring a settled ride back to Thrown.
void Game::DollOnBreakHolders() {
  if (RideSelection::Current().isManualMode && HasVehicle()) _stage->Vehicle()->DismountPower = 0;
  if (_phase == RidePhase::Riding) SetPhase(RidePhase::Thrown);
}

void Game::StartService() { engine::StartSlot<PlayedTime>(); }

}  // namespace gameplay
