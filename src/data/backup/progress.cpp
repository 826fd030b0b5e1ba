/*
 * Gathers the player's progress into a Backup and writes one back. Collecting reads App::UserData,
 * the registry's lists and the replay files; restoring stores the same parts again and ends with a
 * rescan of the stored files. Levels and replays can fail one by one: a failure goes into the
 * LeftOut list and the rest carries on.
 */
#include "data/backup/progress.h"

#include <algorithm>
#include <map>

#include "data/records/custom_levels_manager.h"
#include "data/records/replay_files.h"
#include "data/registry/app.h"
#include "data/registry/rescan.h"
#include "engine/core/log.h"

namespace data {
namespace {

/// The game reads no flag of this name, but every backup carries it.
constexpr std::string_view kUnspacedEditorItem = "LevelEditor";

/// A key that occurs twice would make the whole file unreadable to the format's standard serialiser.
template <class Value>
void EnterOnce(Backup::ByName<Value>& entries, std::string_view name, Value value) {
  // The first entry under a name stays and later ones are dropped. The dictionary is searched from
  // the front each time.
  const auto isNamed = [name](const auto& entry) { return entry.first == name; };
  if (std::ranges::none_of(entries, isNamed)) entries.emplace_back(name, value);
}

void CollectBoughtFlags(Backup& backup) {
  const auto enter = [&backup](std::string_view item) {
    if (item != kNoItem) EnterOnce(backup.ItemBuyStatus, item, App::UserData().GetItemBuyStatus(item));
  };
  std::ranges::for_each(App::PropNames(), enter);
  std::ranges::for_each(App::DollNames(), enter);
  std::ranges::for_each(App::Levels(), enter, &CatalogueItem::name);
  std::ranges::for_each(App::VehicleNames(), enter);
  for (const std::string_view item : {kUnspacedEditorItem, kManualModeItem, kLevelEditorItem}) enter(item);
}

void CollectLevels(Backup& backup) {
  const auto enterRecord = [&backup](std::string_view level) {
    EnterOnce(backup.LevelsRecords, level, App::UserData().GetLevelRecord(level));
  };
  for (const auto& level : App::CustomLevels()) {
    backup.Customlevels.push_back(*level);
    // The record is filed under RecordName, while the level itself keeps its own Name.
    enterRecord(level->RecordName());
  }
  std::ranges::for_each(App::Levels(), enterRecord, &CatalogueItem::name);
}

void CollectReplays(Backup& backup) {
  for (const auto& [name, record] : App::ReplaysData()) {
    if (auto replay = ReplayFiles::LoadReplay(name)) {
      // Both dictionaries gain the name together, so a collected backup holds a replay for each
      // record it lists.
      backup.Replays.emplace_back(name, std::move(replay));
      backup.ReplaysData.emplace_back(name, record);
    } else {
      engine::LogWarning("The replay \"{}\" is missing or unreadable and is left out of the backup", name);
    }
  }
}

// A restored file is struck from the registry's lists, so that the rescan reads it afresh.

void RestoreLevels(const Backup& backup, std::vector<LeftOut>& leftOut) {
  for (const CustomLevel& level : backup.Customlevels) {
    if (!CustomLevelsManager::SaveLevel(level)) {
      // The registry's entry is left alone on this path, so a level that could not be written
      // stays listed as it was.
      leftOut.push_back({"Level", level.Name});
      continue;
    }
    // Both sides are compared in corrected form, so a listed level is found even if its raw name
    // is spelt differently.
    const std::string name = CorrectName(level.Name);
    std::erase_if(App::CustomLevels(), [&name](const auto& listed) { return CorrectName(listed->Name) == name; });
  }
}

void RestoreReplays(const Backup& backup, std::vector<LeftOut>& leftOut) {
  std::map<std::string, std::shared_ptr<Replay>> replays(backup.Replays.begin(), backup.Replays.end());
  for (const auto& [name, record] : backup.ReplaysData) {
    // A name without a replay gets a null entry here, so an absent replay and one stored as null
    // take the same branch below.
    const std::shared_ptr<Replay>& replay = replays[name];
    if (!replay || !record) {
      engine::LogWarning("The backup names the replay \"{}\" but does not hold it", name);
    } else if (ReplayFiles::SaveReplay(name, *replay, &*record)) {
      App::RemoveReplayData(CorrectName(name));
      continue;
    }
    // Reached by both failures, a replay the backup lacks and one that could not be saved; success
    // has already continued.
    leftOut.push_back({"Replay", name});
  }
}

}  // namespace

Backup CollectProgress() {
  const PlayerData& player = App::UserData();
  // The four values fill the first members of Backup by position. Three of them are ints, so
  // reordering those members would still compile and would swap the values.
  Backup backup{player.Coins.Value(), player.GoalIndex.Value(), player.GoalValue.Value(), player.PlayedTime.Value()};
  CollectBoughtFlags(backup);
  CollectLevels(backup);
  CollectReplays(backup);
  for (int number = 0; number < kStatisticsCount; ++number) {
    backup.Statistics.emplace_back(StatisticsName(number), player.GetStatistics(StatisticsName(number)));
  }
  return backup;
}

std::vector<LeftOut> RestoreProgress(const Backup& backup) {
  std::vector<LeftOut> leftOut;
  PlayerData& player = App::UserData();
  player.Coins.SetAndSave(backup.Coins);
  // The upper bound is the number of goals, not the last index: with 20 goals, 25 becomes 20 and
  // 20 stays.
  player.GoalIndex.SetAndSave(std::clamp(backup.GoalIndex, 0, int(App::Goals().size())));
  player.GoalValue.SetAndSave(backup.GoalValue);
  player.PlayedTime.SetAndSave(backup.PlayedTime);
  for (const auto& [item, isBought] : backup.ItemBuyStatus) player.SetAndSaveItemBuyStatus(item, isBought);
  RestoreLevels(backup, leftOut);
  for (const auto& [level, score] : backup.LevelsRecords) player.SetAndSaveLevelRecord(level, score);
  RestoreReplays(backup, leftOut);
  for (const auto& [name, value] : backup.Statistics) player.SetStatistics(name, value);
  // Has to follow both restores, since the levels and replays they struck from the lists come back
  // through this rescan.
  RescanStoredFiles();
  return leftOut;
}

}  // namespace data
