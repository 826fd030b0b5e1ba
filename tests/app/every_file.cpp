/*
 * Writes a file of each kind at lengths derived from a version number. The replay's ride record
 * carries that version as its score, from which `KeysOfReplay` finds how long the replay beside it
 * must be.
 */
#include "app/every_file.h"

#include "data/backup/backup_manager.h"
#include "data/records/custom_levels_manager.h"
#include "data/records/replay_files.h"
#include "data/registry/app.h"
#include "data/save/data_manager.h"
#include "data/save/user_data.h"

namespace test {

using data::App;

namespace {

constexpr size_t kKeysPerLength = 500;

// Runs from 1 to 7 and differs between neighbouring versions: 6 gives 7, and 7 starts over at 1.
size_t LengthOf(int version) { return size_t(version % 7 + 1); }

}  // namespace

// A score of 8 gives 2 lengths, so 1000 keys.
size_t KeysOfReplay(int score) { return LengthOf(score) * kKeysPerLength; }

void SaveEveryKindOfFile(int version) {
  constexpr size_t kImageBytesPerVersion = 4096;
  const size_t length = LengthOf(version);

  App::UserData().Coins.SetAndSave(version);
  data::DataManager::UserData()->totalComplete = version;
  data::DataManager::Save();

  data::Replay replay;
  replay.Curves.emplace_back().Keys.resize(KeysOfReplay(version));
  const data::DismountData ride("Simple", "Simple Stairs", 0, "", std::nullopt, version);
  data::ReplayFiles::SaveReplay("ride", replay, &ride);
  App::AddReplayData("ride", ride);

  data::CustomLevel level("level");
  level.Image.emplace(length * kImageBytesPerVersion);
  data::CustomLevelsManager::SaveLevel(level);
  std::ignore = data::BackupManager::SaveBackup();
}

}  // namespace test
