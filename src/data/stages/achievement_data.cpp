/*
 * Adds a shared change event to a level's progress, and a claim that turns full progress into a
 * reward. Claiming goes through SetProcess, so it raises the event too.
 */
#include "data/stages/achievement_data.h"

#include "engine/core/slot.h"
#include "engine/scene/fields.h"

namespace data {

AchievementData::AchievementDelegate& AchievementData::OnAchievementChanged() {
  return engine::Slot<AchievementDelegate>();
}

void AchievementData::SetProcess(float process) {
  if (process == Process()) return;
  LevelData::SetProcess(process);
  OnAchievementChanged().Raise(*this);
}

std::optional<Reward> AchievementData::Claim() {
  if (!CanClaimp()) return {};
  Reward reward = GetReward();
  // The reward and the cost both depend on the level, so they are taken before it rises; listeners
  // called here still see the old level. By default, a progress of 1200 at level 1 pays 1000 * 2 *
  // 1 = 2000 and leaves 200.
  SetProcess(Process() - ProcessComplete());
  SetLevel(Level() + 1);
  return reward;
}

void AchievementData::Describe(engine::Fields& fields) {
  LevelData::Describe(fields);
  fields.Add("name", name);
  fields.Add("id", id);
  fields.Add("rewardBase", rewardBase);
  fields.Add("scaleRewardOnNextLevel", scaleRewardOnNextLevel);
}

void AchievementData::StartService() { engine::StartSlot<AchievementDelegate>(); }

}  // namespace data
