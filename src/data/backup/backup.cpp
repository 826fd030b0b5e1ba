/*
 * Checks a backup for impossible values and names its members for the stored format.
 */
#include "data/backup/backup.h"

#include <algorithm>
#include <cmath>

#include "framework/nrbf/members.h"

namespace data {

bool Backup::IsPlausible() const {
  // A key read from a file may be any number; only 0 to kStatisticsCount - 1 name a statistic. An
  // empty dictionary passes.
  const auto isKnown = [](const auto& entry) { return int(entry.first) >= 0 && int(entry.first) < kStatisticsCount; };
  return std::isfinite(GoalValue) && std::ranges::all_of(Statistics, isKnown);
}

void Backup::ListMembers(framework::nrbf::Members& members) {
  members.Add("Coins", Coins);
  members.Add("GoalIndex", GoalIndex);
  members.Add("GoalValue", GoalValue);
  members.Add("PlayedTime", PlayedTime);
  members.Add("ItemBuyStatus", ItemBuyStatus);
  members.Add("Customlevels", Customlevels);
  members.Add("LevelsRecords", LevelsRecords);
  members.Add("Replays", Replays);
  members.Add("ReplaysData", ReplaysData);
  members.Add("Statistics", Statistics);
}

}  // namespace data
