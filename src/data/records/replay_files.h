#pragma once

#include <memory>

#include "data/records/dismount_data.h"
#include "data/records/file_name.h"
#include "data/records/replay.h"

namespace data {

/// The saved replays: name + ".rpl" holds the `Replay` and name + ".add" its ride record, both in the data folder.
/// Every operation takes the name as the player typed it, and logs its failures.
class ReplayFiles {
 public:
  static std::string CorrectName(std::string_view text) { return data::CorrectName(text); }

  static bool CheckReplayExist(std::string_view name);
  static bool CheckReplayAdditionalDataExist(std::string_view name);

  /// Refuses a blank name. Without `additionalData`, an earlier ride record of that name stays.
  static bool SaveReplay(std::string_view name, const Replay& replay, const DismountData* additionalData);

  /// None if the file is missing or unreadable.
  static std::shared_ptr<Replay> LoadReplay(std::string_view name);
  static std::optional<DismountData> LoadReplayAdditionalData(std::string_view name);

  static std::vector<std::string> LoadReplaysNames();
  static void DeleteReplay(std::string_view name);
};

}  // namespace data
