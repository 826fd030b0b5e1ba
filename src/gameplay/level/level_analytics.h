#pragma once

#include <string>

#include "framework/state/game_state_manager.h"

namespace gameplay {

class Level;

/// Reports that the ride has reached `state`: once under a name that holds the level's index, once with parameters.
void LogGameStage(framework::GameState state, const Level& level);
/// An event with the level's index and name and the number of plays.
void LogLevelEvent(const std::string& eventName, const Level& level);
/// The same without the name.
void LogAction(const std::string& eventName, const Level& level);
void CountPlay();

}  // namespace gameplay
