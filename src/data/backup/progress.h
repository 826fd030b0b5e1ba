#pragma once

#include "data/backup/backup.h"

namespace data {

/// A level or a replay that a restore could not write.
struct LeftOut {
  std::string kind;  ///< "Level" or "Replay", a key of the localisation table.
  std::string name;
  bool operator==(const LeftOut&) const = default;
};

/// The player's progress as it stands, with every saved replay loaded.
Backup CollectProgress();

/// Stores all that `backup` holds, and lists its levels and replays in place of any of the same name. A file that
/// cannot be written is logged and skipped, and given back.
std::vector<LeftOut> RestoreProgress(const Backup& backup);

}  // namespace data
