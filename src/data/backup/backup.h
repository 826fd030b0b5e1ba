#pragma once

#include <memory>

#include "data/player/statistics_name.h"
#include "data/records/dismount_data.h"
#include "data/records/replay.h"

namespace data {

/// All of the player's progress, as the backup file holds it.
struct Backup {
  template <class Value>
  using ByName = framework::nrbf::Dictionary<std::string, Value>;

  /// False for values that no game can have written, although the format allows them.
  bool IsPlausible() const;

  static constexpr framework::nrbf::StoredClass kStoredAs{.name = "Backup", .blankFirstSet = true};
  void ListMembers(framework::nrbf::Members& members);

  int Coins = 0;
  int GoalIndex = 0;
  float GoalValue = 0;
  int PlayedTime = 0;
  ByName<bool> ItemBuyStatus = {};
  std::vector<CustomLevel> Customlevels = {};
  ByName<int> LevelsRecords = {};
  ByName<std::shared_ptr<Replay>> Replays = {};
  ByName<std::optional<DismountData>> ReplaysData = {};
  framework::nrbf::Dictionary<StatisticsName, int> Statistics = {};
};

}  // namespace data
