/*
 * Copies a level's results and lists what is stored of levels and stages. The copy serves both
 * saving and restoring, and leaves the level's id alone.
 */
#include "data/stages/stage_data.h"

#include "framework/nrbf/members.h"

namespace data {

void StageLevelData::CopyResults(StageLevelData& from) {
  currentRank = from.currentRank;
  bestRecord = from.bestRecord;
  SetTimeTrial(from.TimeTrial());
  totalLose = from.totalLose;
  totalWin = from.totalWin;
  totalPlay = from.totalPlay;
  totalComplete = from.totalComplete;
}

void StageLevelData::ListMembers(framework::nrbf::Members& members) {
  // The quoted names are the stored ones, so they stay as they are even where a field is called
  // differently.
  members.Add("_currentRank", currentRank);
  members.Add("bestRecord", bestRecord);
  members.Add("totalLose", totalLose);
  members.Add("totalWin", totalWin);
  members.Add("totalPlay", totalPlay);
  members.Add("totalComplete", totalComplete);
  ItemData::ListMembers(members);
}

void StageData::ListMembers(framework::nrbf::Members& members) {
  members.Add("saveLevels", saveLevels);
  ItemData::ListMembers(members);
}

}  // namespace data
