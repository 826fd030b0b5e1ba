#pragma once

#include "engine/storage/files.h"

namespace data {

/// What the player hears of a save that failed on its way to the disk, after the game had taken it: the same as of
/// one refused at once. The earlier files are still in place.
void TellOfFailedSave(const engine::FileError& error);

}  // namespace data
