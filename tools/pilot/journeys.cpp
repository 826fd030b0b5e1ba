/*
 * Counts what a player has completed by comparing each look at the game with the one before: the
 * phase of the ride, the active scene, and the kept files with their write times. Look has to be
 * called often, since a state that comes and goes between two calls is not seen. The counts start
 * at zero, so Counts also lists the journeys that have not happened.
 */
#include "pilot/journeys.h"

#include "data/backup/backup_manager.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "gameplay/ride/game.h"

namespace pilot {
namespace {

/// The journeys that end when a kept file appears or changes, and when it goes.
struct Kept {
  std::string_view extension;
  std::string_view saved;
  std::string_view deleted;  ///< Empty if none.
};
constexpr Kept kKept[] = {{".rpl", "replays saved", "replays deleted"},
                          {".lvl", "levels saved", "levels deleted"},
                          {".bak", "backups saved", ""}};
constexpr std::string_view kOthers[] = {"rides", "replays watched", "backups restored"};
constexpr std::string_view kFirstScene = "Splash";  ///< Which only a restored backup loads again in the same run.

// Goes by the extension alone; null for other files, which is how KeptFiles passes over them in
// the data folder.
const Kept* KindOf(const std::filesystem::path& file) {
  for (const Kept& kept : kKept) {
    if (file.extension() == kept.extension) return &kept;
  }
  return nullptr;
}

}  // namespace

Journeys::Journeys() {
  for (const Kept& kept : kKept) {
    for (const std::string_view journey : {kept.saved, kept.deleted}) {
      // A kind without a journey for deletion gets no entry, and CompareFiles takes the missing
      // entry to mean that there is nothing to count.
      if (!journey.empty()) _counts.emplace(journey, 0);
    }
  }
  for (const std::string_view journey : kOthers) _counts.emplace(journey, 0);
}

void Journeys::Look(bool relaunched) {
  const gameplay::Game* game = gameplay::Game::Instanse();
  const bool settled = game && game->Phase() == gameplay::RidePhase::Settled;
  // Only the step into Settled counts, so a ride that stays settled for many looks adds one.
  if (settled && !_settled) ++_counts["rides"];
  _settled = settled;

  const std::string scene(engine::Scenes::ActiveName());
  // On the first look, files that are already there become the baseline and count as nothing
  // saved.
  const bool first = _scene.empty();
  // A relaunch passes through the first scene too, so the caller has to tell it apart from a
  // restore.
  const bool restored = scene == kFirstScene && !_scene.empty() && _scene != scene && !relaunched;
  if (scene == "3_Replay" && _scene != scene) ++_counts["replays watched"];
  if (restored) ++_counts["backups restored"];
  _scene = scene;

  // A restored backup rewrites whatever it holds: that is no saving.
  if (first || restored) {
    _files = KeptFiles();
  } else {
    CompareFiles();
  }
}

void Journeys::CompareFiles() {
  Files files = KeptFiles();
  for (const auto& [file, time] : files) {
    const auto earlier = _files.find(file);
    // A new path or a different write time counts as one saving, even if the file was written
    // twice since the last look.
    if (earlier == _files.end() || earlier->second != time) ++_counts.find(KindOf(file)->saved)->second;
  }
  for (const auto& [file, time] : _files) {
    if (const auto deleted = _counts.find(KindOf(file)->deleted); !files.contains(file) && deleted != _counts.end()) {
      ++deleted->second;
    }
  }
  _files = std::move(files);
}

Journeys::Files Journeys::KeptFiles() {
  engine::SettleFiles();  // Saving leaves its last steps to a thread.
  Files files;
  std::error_code error;
  const std::filesystem::path backup = std::filesystem::weakly_canonical(data::BackupManager::Path(), error);
  // The backup is looked up by its own path; if it cannot be read, the error leaves it out.
  if (const auto time = std::filesystem::last_write_time(backup, error); !error) files[backup] = time;
  // With an error code, a folder that does not exist ends the walk instead of throwing.
  for (auto entry = std::filesystem::recursive_directory_iterator(engine::Folders::Data(), error);
       !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
    if (KindOf(entry->path())) files[entry->path()] = entry->last_write_time(error);
  }
  return files;
}

int Journeys::Count(std::string_view journey) const {
  // A name that is not a journey gives 0 and, unlike with [], adds no entry.
  const auto count = _counts.find(journey);
  return count == _counts.end() ? 0 : count->second;
}

engine::Value Journeys::Counts() const {
  engine::Value::Members counts;
  for (const auto& [journey, count] : _counts) counts.emplace_back(journey, count);
  return counts;
}

}  // namespace pilot
