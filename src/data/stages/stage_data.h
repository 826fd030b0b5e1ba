#pragma once

#include <vector>

#include "data/items/item_data.h"

namespace data {

/// What the save file remembers of a level of a stage.
struct StageLevelData : ItemData {
  static constexpr framework::nrbf::StoredClass kStoredAs{.name = "StageLevelData"};

  /// Takes the members below, and the trial time.
  void CopyResults(StageLevelData& from);
  void ListMembers(framework::nrbf::Members& members);

  int currentRank = 0;  ///< 0 until the level has been passed.
  float bestRecord = 0;
  int totalLose = 0;
  int totalWin = 0;
  int totalPlay = 0;
  int totalComplete = 0;
};

/// What the save file remembers of a stage.
struct StageData : ItemData {
  static constexpr framework::nrbf::StoredClass kStoredAs{.name = "StageData"};

  void ListMembers(framework::nrbf::Members& members);

  std::vector<StageLevelData> saveLevels;
};

}  // namespace data
