/*
 * Compares the stored files with what `App` lists, replays first and then custom levels, and adds
 * just the new ones.
 */
#include "data/registry/rescan.h"

#include <set>

#include "data/records/custom_levels_manager.h"
#include "data/records/replay_files.h"
#include "data/registry/app.h"
#include "engine/core/log.h"

namespace data {
namespace {

void RescanReplays() {
  std::set<std::string> listed;
  for (const auto& [name, record] : App::ReplaysData()) listed.insert(name);

  for (const std::string& name : ReplayFiles::LoadReplaysNames()) {
    if (listed.contains(name)) continue;
    if (auto record = ReplayFiles::LoadReplayAdditionalData(name)) {
      App::AddReplayData(name, std::move(*record));
    } else {
      engine::LogWarning("The replay \"{}\" has no readable ride record and is not listed", name);
    }
  }
  // `AddReplayData` appends without sorting, so the order is restored once, after the last
  // addition.
  App::SortReplaysData();
}

void RescanCustomLevels() {
  std::set<std::string> listed;
  for (const auto& level : App::CustomLevels()) listed.insert(CorrectName(level->Name));

  for (auto& level : CustomLevelsManager::LoadLevels(listed)) {
    // `second` is false for a name already in the set, so of two loaded levels with the same
    // corrected name only the first is added.
    if (listed.insert(CorrectName(level->Name)).second) App::CustomLevels().push_back(std::move(level));
  }
}

}  // namespace

void RescanStoredFiles() {
  RescanReplays();
  RescanCustomLevels();
}

}  // namespace data
