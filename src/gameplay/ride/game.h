#pragma once

#include "gameplay/ride/ride_hud.h"
#include "gameplay/ride/ride_stage.h"
#include "gameplay/score/ride_context.h"

namespace replay {
class ReplayManager;
}

namespace gameplay {

class GoalPanel;
class RideFinish;
class ScorePanel;

/// The controller of the game scene: it builds the chosen ride and takes it from phase to phase. Beside it on its node,
/// `RideControls` answers the buttons, `RideShop` the windows, and `RideFinish` settles the ride.
class Game : public RideContext {
 public:
  static void StartService();
  /// Null outside the game scene.
  static Game* Instanse() { return dynamic_cast<Game*>(RideContext::Current()); }
  /// Forgets the selection, but for the character.
  static void Clear();

  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void Start() override { StartRoutine(SetUp()); }
  void OnDestroy() override;

  void AddScore(int amount, ScoreType type, std::string_view desc, bool withElement) override;
  const data::Goal* CurrentGoal() const override { return _goal; }
  engine::Node* Target() const override;
  bool HasVehicle() const override { return _stage->Vehicle() != nullptr; }

  RidePhase Phase() const { return _phase; }
  void SetPhase(RidePhase phase);
  RideStage& Stage() const { return *_stage; }
  RideHud& Hud() const { return *_hud; }
  gameplay::ScorePanel& ScorePanel() const { return *_scorePanel; }
  replay::ReplayManager& ReplayManager() const;

  // What the player can change before launch.
  void PrevPose() { StepPose(-1, "PrevPose"); }
  void NextPose() { StepPose(1, "NextPose"); }
  void SelectDoll(const std::string& name);
  void SelectVehicle(const std::string& name);
  void SelectProp(int placeholder, const std::string& name);
  void ChangeManualMode();

  /// Launches the ride with a power from 0 to 1.
  void StartSimulation(float powerRange);
  /// Has the current goal count as reached when this ride is settled.
  void CompleteGoal();

 private:
  engine::Routine SetUp();
  bool BuildLevel();
  void BuildDoll();
  void StepPose(int step, std::string item);
  void ApplyPose(int index);
  void DollOnBreakHolders();

  engine::Ref<RideStage> _stage;
  engine::Ref<RideHud> _hud;
  engine::Ref<gameplay::ScorePanel> _scorePanel;
  engine::Ref<GoalPanel> _goalPanel;

  const data::Goal* _goal = nullptr;
  RidePhase _phase = RidePhase::Building;
};

}  // namespace gameplay
