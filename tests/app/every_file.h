#pragma once

#include <cstddef>

namespace test {

/// Saves one file of each kind that the game writes (the preferences, the save file, a replay with its ride record, a
/// level and a backup), each at a length that changes from one version to the next. The data must have been loaded.
void SaveEveryKindOfFile(int version);
/// How many keys the replay that it saved beside a ride record of that score has.
size_t KeysOfReplay(int score);

}  // namespace test
