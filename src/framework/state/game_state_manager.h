#pragma once

#include <any>

#include "engine/scene/component.h"
#include "framework/state/game_state.h"

namespace framework {

/// Holds the one state of the run and tells of every change. It has no rules: any state may follow any other.
class GameStateManager : public engine::Component {
 public:
  static void StartService();
  /// The new state, the one before it, and the payload of the latest setter.
  using StateDelegate = engine::Event<GameState, GameState, const std::any&>;

  static engine::Ref<GameStateManager>& Instance();
  static StateDelegate& OnGameStateChanged();

  /// `None` while there is no manager.
  static GameState CurrentState();
  static GameState Last();
  /// Keeps the payload. Does nothing without a manager, or if that is the state already.
  static void SetCurrentState(GameState state);

  // Each stores its payload, even if the state stays as it is, and throws if there is no manager.

  /// With `force` it goes by way of `None`, so that a repeat is reported too.
  static void Main(bool force = false, std::any data = {});
  static void Load(std::any data = {}) { Enter(GameState::Load, std::move(data)); }
  static void Init(std::any data = {}) { Enter(GameState::Init, std::move(data)); }
  static void Ready(std::any data = {}) { Enter(GameState::Ready, std::move(data)); }
  static void Play(std::any data = {}) { Enter(GameState::Play, std::move(data)); }
  static void Restart(std::any data = {}) { Enter(GameState::Restart, std::move(data)); }
  static void Revice(bool isCheckpoint, std::any data = {});
  static void WaitGameOver(std::any data = {}) { Enter(GameState::WaitGameOver, std::move(data)); }
  static void GameOver(std::any data = {}) { Enter(GameState::GameOver, std::move(data)); }
  static void WaitComplete(std::any data = {}) { Enter(GameState::WaitComplete, std::move(data)); }
  static void Complete(std::any data = {}) { Enter(GameState::Complete, std::move(data)); }
  static void Next(std::any data = {}) { Enter(GameState::Next, std::move(data)); }
  static void Shop(std::any data = {}) { Enter(GameState::Shop, std::move(data)); }
  static void Other(std::any data = {}) { Enter(GameState::Other, std::move(data)); }

  static void Pause() { SetCurrentState(GameState::Pause); }

  // For the calls that scenes bind.
  void SetMain(bool force) { Main(force); }
  void SetLoad() { Load(); }
  void SetInit() { Init(); }
  void SetReady(const std::string& data) { Ready(data); }
  void SetPlay() { Play(); }
  void SetRestart() { Restart(); }
  void SetRevice(bool isCheckpoint) { Revice(isCheckpoint); }
  void SetGameOver() { GameOver(); }
  void SetComplete() { Complete(); }

  void Describe(engine::Fields& fields) override;
  void Awake() override;

 private:
  static void Enter(GameState state, std::any data);

  GameState _last = GameState::None;
  GameState _current = GameState::None;
  std::any _data;
};

}  // namespace framework
