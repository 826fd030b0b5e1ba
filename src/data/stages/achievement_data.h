#pragma once

#include <optional>

#include "data/stages/level_data.h"
#include "data/stages/mission.h"
#include "engine/core/event.h"

namespace data {

/// A feat that can be claimed again and again, for a reward that grows with its level.
class AchievementData : private LevelData {
 public:
  static void StartService();
  using AchievementDelegate = engine::Event<AchievementData&>;

  /// Tells of every change of an achievement's progress.
  static AchievementDelegate& OnAchievementChanged();

  using LevelData::CurrentProcessPercent, LevelData::Process, LevelData::ProcessComplete;
  using LevelData::IsLevelMax, LevelData::Level, LevelData::SetLevel;
  using LevelData::levelMax, LevelData::processBase, LevelData::processScale, LevelData::processStep;

  void SetProcess(float process);
  /// What a claim at the present level pays.
  Reward GetReward() const { return {rewardBase.type, rewardBase.value * scaleRewardOnNextLevel * float(Level())}; }
  bool CanClaimp() const { return IsLevelUp(); }
  /// Spends the progress on the reward and the next level, if there is enough.
  std::optional<Reward> Claim();

  void Describe(engine::Fields& fields);

  std::string name;
  std::string id;
  Reward rewardBase;
  float scaleRewardOnNextLevel = 2;
};

}  // namespace data
