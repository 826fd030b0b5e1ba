/*
 * Holds the current and the previous state with a payload, and announces each change through one
 * event. `Enter` stores the payload and then calls `SetCurrentState`, which does the comparing,
 * logging and raising. Reading the state without a manager gives `None`, but entering one throws.
 */
#include "framework/state/game_state_manager.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"

namespace framework {

engine::Ref<GameStateManager>& GameStateManager::Instance() { return engine::Singleton<GameStateManager>(); }

// Kept in a slot and not in the manager, so listeners can subscribe before a manager exists.
GameStateManager::StateDelegate& GameStateManager::OnGameStateChanged() { return engine::Slot<StateDelegate>(); }

GameState GameStateManager::CurrentState() { return Instance() ? Instance()->_current : GameState::None; }

GameState GameStateManager::Last() { return Instance() ? Instance()->_last : GameState::None; }

void GameStateManager::SetCurrentState(GameState state) {
  GameStateManager* manager = Instance();
  // Setting the current state again raises nothing, though `Enter` has by then replaced the
  // payload.
  if (!manager || manager->_current == state) return;
  manager->_last = std::exchange(manager->_current, state);
  engine::Log("StateChanged: {} --> {}", engine::EnumName(manager->_last), engine::EnumName(state));
  // A handler may set another state; the handlers after it must still get this change's payload.
  const std::any data = manager->_data;
  OnGameStateChanged().Raise(state, manager->_last, data);
}

void GameStateManager::Main(bool force, std::any data) {
  // The detour through `None` makes `Main` count as a change even when it is current. Handlers
  // then get two events, `Main` to `None` and `None` to `Main`, and the first still carries the
  // old payload.
  if (force) SetCurrentState(GameState::None);
  Enter(GameState::Main, std::move(data));
}

void GameStateManager::Revice(bool isCheckpoint, std::any data) {
  Enter(isCheckpoint ? GameState::ReviceCheckPoint : GameState::ReviceContinue, std::move(data));
}

void GameStateManager::Enter(GameState state, std::any data) {
  if (!Instance()) {
    throw std::logic_error(
        "GameStateManager could not find the GameStateManager object. "
        "Please add the framework's manager object to the scene.");
  }
  // Must come before the change, because `SetCurrentState` hands this payload to the handlers.
  Instance()->_data = std::move(data);
  SetCurrentState(state);
}

void GameStateManager::Describe(engine::Fields& fields) {
  fields.AddCall("SetMain", this, &GameStateManager::SetMain);
  fields.AddCall("SetLoad", this, &GameStateManager::SetLoad);
  fields.AddCall("SetInit", this, &GameStateManager::SetInit);
  fields.AddCall("SetReady", this, &GameStateManager::SetReady);
  fields.AddCall("SetPlay", this, &GameStateManager::SetPlay);
  fields.AddCall("SetRestart", this, &GameStateManager::SetRestart);
  fields.AddCall("SetRevice", this, &GameStateManager::SetRevice);
  fields.AddCall("SetGameOver", this, &GameStateManager::SetGameOver);
  fields.AddCall("SetComplete", this, &GameStateManager::SetComplete);
}

void GameStateManager::Awake() {
  // Only a manager whose claim succeeds is kept across scene loads, and the state and payload live
  // on with it.
  if (engine::ClaimSingleton(*this)) engine::Scenes::KeepAcrossLoads(GetNode());
}

void GameStateManager::StartService() { engine::StartSlot<StateDelegate>(); }

}  // namespace framework
