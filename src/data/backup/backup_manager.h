#pragma once

#include <string>
#include <vector>

#include "data/backup/progress.h"

namespace data {

enum class RestoreResult {
  Restored,  ///< The game is restarting.
  Missing,   ///< There is no backup file. Nothing has changed.
  Damaged,   ///< There is one, but it cannot be used. Nothing has changed.
};

/// Writes the player's progress to one file, and brings it back from there. Failures are logged.
class BackupManager {
 public:
  static void StartService();
  /// Four levels above the data folder, where it outlives the application's own files.
  static std::string Path();

  /// A failure keeps the earlier backup. A replay that is missing or unreadable is left out.
  [[nodiscard]] static bool SaveBackup();

  /// Overwrites what the backup holds, removes nothing, and restarts the game.
  [[nodiscard]] static RestoreResult LoadBackup();
  /// What the last restore of the run could not write, once: the game has restarted since, and tells the player.
  static std::vector<LeftOut> TakeLeftOut();
};

}  // namespace data
