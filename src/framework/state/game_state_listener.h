/*
 * Subscribes on waking and raises its scene event when the chosen state is entered, ignoring the
 * previous state and the payload.
 */
#pragma once

#include "framework/state/game_state_manager.h"

namespace framework {

/// Turns the arrival of one state into a scene event.
class GameStateListener : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Add("state", _state);
    fields.Add("onStateChanged", _onStateChanged);
    fields.Add("listeningOnDisable", _listeningOnDisable);
  }
  void Awake() override {
    GameStateManager::OnGameStateChanged().Subscribe(this, [this](GameState current, GameState, const std::any&) {
      // With `_listeningOnDisable`, a listener that has woken still reacts after being switched
      // off.
      if (current == _state && (IsActiveAndEnabled() || _listeningOnDisable)) _onStateChanged.Raise();
    });
  }

 private:
  GameState _state = GameState::None;
  engine::Event<> _onStateChanged;
  bool _listeningOnDisable = true;
};

}  // namespace framework
