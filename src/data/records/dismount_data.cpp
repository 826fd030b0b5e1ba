/*
 * Builds the record of a finished ride, stamped with the current time, and lists its members for
 * storage. The spawned ids are not a constructor argument and stay none until someone sets them.
 */
#include "data/records/dismount_data.h"

#include "framework/nrbf/members.h"

namespace data {

DismountData::DismountData(std::string dollName, std::string levelName, int poseIndex,
                           std::optional<std::string> vehicleName,
                           const std::optional<std::vector<std::string>>& propNames, int score)
    : Time(engine::DateTime::Now()),
      DollName(std::move(dollName)),
      LevelName(std::move(levelName)),
      PoseIndex(poseIndex),
      VehicleName(std::move(vehicleName)),
      Score(score) {
  // No list stays none, which differs from an empty list. The range form turns each plain string
  // into an optional one.
  if (propNames) PropNames.emplace(propNames->begin(), propNames->end());
}

std::vector<std::string> DismountData::Props() const {
  std::vector<std::string> names;
  // A missing list gives no names at all, but a missing name gives "", so that later names keep
  // their placeholder's index.
  for (const auto& name : PropNames.value_or(PropList())) names.push_back(name.value_or(""));
  return names;
}

void DismountData::ListMembers(framework::nrbf::Members& members) {
  members.Add("Time", Time);
  members.AddName("DollName", DollName);
  members.AddName<framework::StringExtend::kLongestKey>("LevelName", LevelName);
  members.Add("PoseIndex", PoseIndex);
  members.AddName("VehicleName", VehicleName);
  members.Add("PropNames", PropNames);
  members.Add("Score", Score);
  members.Add("SpawnedIds", SpawnedIds);
}

}  // namespace data
