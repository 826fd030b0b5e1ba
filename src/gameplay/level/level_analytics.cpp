/*
 * Turns ride stages and player actions into analytics events that carry the level and the total
 * play count. LogGameStage sends two events, the second through LogLevelEvent. The count is read
 * from the user's data at the time of each call, so CountPlay must run first if an event is to
 * include the current play.
 */
#include "gameplay/level/level_analytics.h"

#include <fmt/core.h>

#include "data/save/data_manager.h"
#include "data/save/user_data.h"
#include "gameplay/level/level.h"
#include "services/analytics/firebase_manager.h"

namespace gameplay {
namespace {

using data::DataManager;
using services::FirebaseManager;

int64_t TotalPlay() { return DataManager::UserData() ? DataManager::UserData()->TotalPlay() : 0; }

}  // namespace

void LogGameStage(framework::GameState state, const Level& level) {
  FirebaseManager::LogEvent(fmt::format("{}_level_{}", engine::EnumName(state), level.index));
  LogLevelEvent(engine::EnumName(state), level);
}

void LogLevelEvent(const std::string& eventName, const Level& level) {
  FirebaseManager::LogEvent(eventName, {{"level", level.index}, {"name", level.Name()}, {"totalPlay", TotalPlay()}});
}

void LogAction(const std::string& eventName, const Level& level) {
  FirebaseManager::LogEvent(eventName, {{"level", level.index}, {"totalPlay", TotalPlay()}});
}

void CountPlay() {
  // Without user data the play is not counted.
  if (data::UserData* user = DataManager::UserData()) user->SetTotalPlay(user->TotalPlay() + 1);
}

}  // namespace gameplay
