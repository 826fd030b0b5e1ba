/*
 * Gives the ride's logging calls empty bodies, so calling them changes nothing.
 */
#include "gameplay/ride/ride_analytics.h"

namespace gameplay {

void LogGameStage(framework::GameState, const Level&) {}  // WIRE
void LogLevelEvent(const std::string&, const Level&) {}
void LogAction(const std::string&, const Level&) {}
void CountPlay() {}

}  // namespace gameplay
