#pragma once

namespace data {

/// Enters the saved replays and custom levels that `App` does not list yet. It runs before every scene load, so a file
/// whose name is listed is not opened again. One that cannot be read is logged and hides no other.
void RescanStoredFiles();

}  // namespace data
