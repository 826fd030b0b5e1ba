/*
 * Lets code below the ride controller score and advance goals without knowing whether a ride is
 * live: with no current context, these functions do nothing or return null.
 */
#include "gameplay/score/ride_context.h"

#include "data/registry/app.h"
#include "engine/scene/singleton.h"

namespace gameplay {

RideContext* RideContext::Current() { return engine::Singleton<RideContext>(); }

const data::Goal* GoalOfType(data::GoalType type) {
  const data::Goal* goal = RideContext::Current() ? RideContext::Current()->CurrentGoal() : nullptr;
  return goal && goal->Type == type ? goal : nullptr;
}

void AdvanceGoal(data::GoalType type, float amount) {
  // Listeners are told before the progress is added, so one that reads `GoalValue` sees the
  // earlier amount.
  if (const RideContext* ride = RideContext::Current()) ride->Achieved.Raise(type);
  if (GoalOfType(type)) data::App::UserData().GoalValue.Add(amount);
}

void AddScore(int amount, ScoreType type, std::string_view desc, bool withElement) {
  if (RideContext* ride = RideContext::Current()) ride->AddScore(amount, type, desc, withElement);
}

}  // namespace gameplay
