#pragma once

namespace frontend {

/// Asks whether to save or to load the backup, asks again to be sure, does it, and tells of a failure.
void ShowBackupDialog();

}  // namespace frontend
