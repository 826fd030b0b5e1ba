#pragma once

#include "data/backup/backup.h"

namespace data {

/// The player's progress as it stands, with every saved replay loaded.
Backup CollectProgress();

/// Stores all that `backup` holds, and lists its levels and replays in place of any of the same name. A file that
/// cannot be written is logged and skipped.
void RestoreProgress(const Backup& backup);

}  // namespace data
