#include "data/backup/backup.h"

#include "framework/nrbf/members.h"

namespace data {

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
