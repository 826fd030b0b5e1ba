#pragma once

#include "engine/core/date_time.h"
#include "framework/nrbf/stored_class.h"

namespace data {

/// One finished ride: all that the replay scene needs to set the stage again, and what the list of replays shows.
struct DismountData {
  /// A name per placeholder of the level; none or empty where it was left free.
  using PropList = std::vector<std::optional<std::string>>;

  DismountData() = default;
  /// Of a ride that ends now.
  DismountData(std::string dollName, std::string levelName, int poseIndex, std::optional<std::string> vehicleName,
               const std::optional<std::vector<std::string>>& propNames, int score);

  /// Empty for a ride without a vehicle.
  std::string Vehicle() const { return VehicleName.value_or(""); }
  /// A name per placeholder, empty where it was left free.
  std::vector<std::string> Props() const;

  static constexpr framework::nrbf::StoredClass kStoredAs{.name = "DismountData", .blankFirstSet = true};
  void ListMembers(framework::nrbf::Members& members);
  bool operator==(const DismountData&) const = default;

  engine::DateTime Time;
  std::string DollName;
  std::string LevelName;  ///< The level object's name: "Custom" + name for a player-made level.
  int PoseIndex = 0;      ///< In the vehicle's poses, or in those without a vehicle.
  std::optional<std::string> VehicleName;
  std::optional<PropList> PropNames;  ///< None on a player-made level.
  int Score = 0;
  std::optional<std::vector<std::vector<int>>> SpawnedIds;  ///< Per spawner; none if the level has no spawner.
};

}  // namespace data
