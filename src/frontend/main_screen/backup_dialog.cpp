/*
 * Chains message boxes: the first picks save or load by its two buttons, the second asks to be
 * sure, and an OK there runs the backup call. Each step starts from the hide-end callback of the
 * box before it, so the boxes follow one another instead of piling up.
 */
#include "frontend/main_screen/backup_dialog.h"

#include "data/backup/backup_manager.h"
#include "framework/localisation/sl.h"
#include "framework/panels/message_box.h"

namespace frontend {
namespace {

using framework::MessageBox;
using framework::MessageBoxConfig;
using framework::Sl;

void Save() {
  if (!data::BackupManager::SaveBackup()) MessageBox::Show(Sl::GetValue("NotEnoughMemoryDialog"));
}

void Load() {
  const data::RestoreResult result = data::BackupManager::LoadBackup();
  // The other results bring up no box.
  if (result == data::RestoreResult::Missing) MessageBox::Show(Sl::GetValue("MissedBackupExistDialog"));
  if (result == data::RestoreResult::Damaged) MessageBox::Show(Sl::GetValue("DamagedBackupDialog"));
}

/// The action waits until the box has gone, so that it can open another.
void Confirm(std::string_view key, void (*action)()) {
  MessageBox::Show(Sl::GetValue(key),
                   MessageBoxConfig().SetCancelButton(true).SetOnHideEndAction([action](bool ok, const std::string&) {
                     if (ok) action();
                   }));
}

}  // namespace

void ShowBackupDialog() {
  const auto ask = [](bool save, const std::string&) {
    // The cancel button carries the Load text, so false means that load was chosen, not that the
    // player backed out.
    save ? Confirm("SaveBackupDialog", Save) : Confirm("LoadBackupDialog", Load);
  };
  MessageBox::Show(Sl::GetValue("BackupDialog"), MessageBoxConfig()
                                                     .SetOkButtonText(Sl::GetValue("Save"))
                                                     .SetCancelButton(true)
                                                     .SetCancelButtonText(Sl::GetValue("Load"))
                                                     .SetOnHideEndAction(ask));
}

}  // namespace frontend
