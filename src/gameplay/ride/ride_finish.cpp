/*
 * Waits for the doll to lie still, counts down, and settles the ride once. The doll's move events
 * start and cancel the countdown until FreezeScore sets _completed, after which they are ignored.
 * Freezing stops the score and advances the goal; settling, a moment later, compares the record,
 * checks the goal, shows the end screen, and hands the recording to App for the replay scene. The
 * countdown and the verdict share one label, so each new text takes over from the last.
 */
#include "gameplay/ride/ride_finish.h"

#include "data/registry/app.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/ui/rect_transform.h"
#include "framework/localisation/sl.h"
#include "gameplay/effects/fire_works.h"
#include "gameplay/end_screen/end_screen.h"
#include "gameplay/level/level_analytics.h"
#include "gameplay/ride/game.h"
#include "gameplay/ride/ride_statistics.h"
#include "gameplay/score/score_panel.h"
#include "gameplay/selection/ride_selection.h"
#include "replay/recorder/replay_manager.h"

namespace gameplay {
namespace {

using data::App;

constexpr float kCountTime = 0.75f;
constexpr float kPopTime = 0.25f;
constexpr float kVerdictTime = 1;
constexpr float kEndScreenDelay = 2.5f;
constexpr float kPoppedScale = 2;  ///< From which a count or the verdict shrinks to its size.
// The replay button comes a little after the verdict, at a moment that varies: seconds of game time.
constexpr float kReplayButtonSoonest = 0.5f;
constexpr float kReplayButtonLatest = 1;

}  // namespace

void RideFinish::Describe(engine::Fields& fields) {
  fields.Add("countDownText", _countDownText);
  fields.Add("endScreen", _endScreen);
  fields.Add("fireWorks", _fireWorks);
}

void RideFinish::Awake() {
  _game = &RequireComponent<Game>();
  _countDownText->GetNode().SetActive(false);
}

std::optional<engine::Rect> RideFinish::CaptionOnScreen() const {
  if (!_countDownText->GetNode().IsActive()) return std::nullopt;
  return engine::RectTransform::Of(_countDownText->GetNode()).ScreenArea();
}

void RideFinish::DollOnMoveStart() {
  if (_completed) return;
  // The countdown is the one routine this component runs, so stopping them all cancels just that.
  StopAllRoutines();
  _countDownText->GetNode().SetActive(false);
}

void RideFinish::DollOnMoveEnd() {
  if (!_completed) StartRoutine(EndCountDown());
}

// With an amount of 3, the counts show at 0.75, 1.5 and 2.25 seconds. The score freezes at once
// with the last count, so a move after 2.25 no longer cancels. Settling follows at 3, and the
// replay button between 3.5 and 4, when the recording has been handed over.
engine::Routine RideFinish::EndCountDown(int amount) {
  for (int count = amount; count > 0; --count) {
    co_await engine::Seconds(kCountTime);
    Announce(std::to_string(count));
  }
  FreezeScore();
  co_await engine::Seconds(kCountTime);
  Settle();
  co_await engine::Seconds(engine::Random().Range(kReplayButtonSoonest, kReplayButtonLatest));
  if (engine::Button* replay = _game->Hud().replayButton) replay->GetNode().SetActive(true);
}

void RideFinish::Announce(std::string text) const {
  engine::Node& node = _countDownText->GetNode();
  _countDownText->SetText(std::move(text));
  node.SetActive(true);
  // An older scale tween on the node would overrule the new pop.
  engine::Tweens::Kill(&node);
  node.SetLocalScale(kPoppedScale);
  engine::TweenScale(node, 1, kPopTime).Eased(engine::Ease::OutCubic);
}

void RideFinish::FreezeScore() {
  // Set before the rest, so that no move of the doll can stop the routine between freezing and
  // settling.
  _completed = true;
  _game->ScorePanel().IsDisabled = true;
  Doll& doll = *_game->Stage().Doll();
  doll.IsUseSlowMo = false;
  // The goal is advanced here because SettleGoalAndShowResult checks it for completion. A score
  // counts towards ScoreAlive only if the doll has survived.
  AdvanceGoal(data::GoalType::Meters, doll.TotalMeters());
  if (doll.IsAlive()) AdvanceGoal(data::GoalType::ScoreAlive, float(_game->ScorePanel().Score()));
}

// The recording runs through the countdown and ends in the last step. Custom levels add nothing to
// the statistics.
void RideFinish::Settle() {
  _game->SetPhase(RidePhase::Settled);
  SettleRecord();
  LogGameStage(framework::GameState::Complete, *_game->Stage().Level());
  framework::GameStateManager::SetCurrentState(framework::GameState::Complete);
  SettleGoalAndShowResult();
  if (!App::CustomLevel()) {
    AddToStatistics(*_game->Stage().Doll(), _game->Stage().Vehicle(), _game->ScorePanel().Score());
  }
  HandOverReplay();
}

void RideFinish::SettleRecord() {
  const std::string& level = _game->Stage().Level()->Name();
  const int best = _game->ScorePanel().BestScore();
  // Equalling the record is not enough: with 500 stored, 500 gives the plain verdict and 501 a new
  // record. The comparison has to come before the save below.
  const bool isRecord = best > App::UserData().GetLevelRecord(level);
  Announce(framework::Sl::GetValue(isRecord ? "LEVEL RECORD" : "DISMOUNT COMPLETED"));
  // The verdict pops in for 0.25 seconds, stands for 1, and is gone after 1.5.
  engine::TweenScale(_countDownText->GetNode(), 0, kPopTime).Delayed(kPopTime + kVerdictTime);
  if (!isRecord) return;
  App::UserData().SetAndSaveLevelRecord(level, best);
  _fireWorks->Begin();
}

void RideFinish::SettleGoalAndShowResult() {
  data::PlayerData& player = App::UserData();
  const data::Goal* goal = _game->CurrentGoal();
  const bool isCompleted = goal && goal->CheckForComplete();
  // Moving the index on makes App::CurrentGoal return the next goal, which the end screen shows as
  // the new one. The finished goal is still at hand in the local pointer.
  if (isCompleted) player.GoalIndex.SetAndSave(player.GoalIndex.Value() + 1);

  const RideStage& stage = _game->Stage();
  _endScreen->Show({.level = stage.Level(),
                    .doll = stage.Doll(),
                    .vehicle = stage.Vehicle(),
                    .scorePanel = &_game->ScorePanel(),
                    .currentGoal = goal,
                    .currentGoalCompleted = isCompleted,
                    .newGoal = isCompleted ? App::CurrentGoal() : nullptr,
                    .customLevel = App::CustomLevel() != nullptr},
                   kEndScreenDelay);

  if (App::CustomLevel()) return;
  // Progress carries over to the next ride only for an unfinished goal that may take several
  // dismounts. The save keeps it from being reverted when the scene is destroyed.
  if (isCompleted || !goal || goal->InOneDismount) player.GoalValue.Set(0);
  player.GoalValue.Save();
}

// Stores what the replay needs to rebuild the ride beside the recorded motion. A custom level gets
// no prop names, and spawned ids are added only where the level has spawners.
void RideFinish::HandOverReplay() const {
  const RideSelection& selection = RideSelection::Current();
  const Level& level = *_game->Stage().Level();
  App::Replay() = _game->ReplayManager().StopRecord();
  data::DismountData& record = App::ReplayData().emplace(
      selection.dollName, level.Name(), selection.poseIndex, selection.vehicleName,
      App::CustomLevel() ? std::nullopt : std::optional(selection.propNames), _game->ScorePanel().Score());
  if (!level.Spawners().empty()) record.SpawnedIds = level.SpawnIds();
}

}  // namespace gameplay
