#pragma once

namespace frontend {

/// Tells the player what the files have cost them, one box after another: that nothing of this run can be saved
/// (once a run), and what the last restore of a backup had to leave out (once, after the restart).
void ShowStorageNotices();
void StartStorageNotices();

}  // namespace frontend
