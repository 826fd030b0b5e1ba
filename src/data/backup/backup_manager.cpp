/*
 * Saves the player's progress to one file and restores it from there. A load reads the file,
 * checks it, writes the values back through RestoreProgress and then loads the first scene. What
 * could not be restored waits in a slot, which outlasts the scene change, until TakeLeftOut
 * fetches it.
 */
#include "data/backup/backup_manager.h"

#include "data/backup/progress.h"
#include "data/core/failed_save.h"
#include "engine/core/log.h"
#include "engine/core/slot.h"
#include "engine/storage/folders.h"
#include "framework/loading/loading.h"
#include "framework/nrbf/nrbf.h"

namespace data {
namespace {

constexpr int kFirstScene = 0;

struct LastRestore {
  std::vector<LeftOut> leftOut;
};

}  // namespace

std::string BackupManager::Path() { return engine::Folders::Data().string() + "/../../../../Quillomar.bak"; }

bool BackupManager::SaveBackup() {
  return engine::Guarded("Saving the backup", [] {
    framework::nrbf::WriteFile(Path(), CollectProgress(), TellOfFailedSave);
    engine::Log("SAVE BACKUP {}", Path());
  });
}

// The exchange leaves an empty list behind, so a second call returns nothing until another restore
// fills it.
std::vector<LeftOut> BackupManager::TakeLeftOut() { return std::exchange(engine::Slot<LastRestore>().leftOut, {}); }

RestoreResult BackupManager::LoadBackup() {
  if (!engine::FileExists(Path())) return RestoreResult::Missing;

  engine::Log("LOAD BACKUP");
  const std::optional<Backup> backup = framework::nrbf::TryReadFile<Backup>(Path());
  if (!backup) return RestoreResult::Damaged;
  // Has to come before RestoreProgress, which saves values as it goes and has no way back.
  if (!backup->IsPlausible()) {
    engine::LogError("Cannot restore {}: it holds impossible values", Path());
    return RestoreResult::Damaged;
  }

  engine::Slot<LastRestore>().leftOut = RestoreProgress(*backup);
  framework::Loading::Load(kFirstScene);
  return RestoreResult::Restored;
}

void BackupManager::StartService() { engine::StartSlot<LastRestore>(); }

}  // namespace data
