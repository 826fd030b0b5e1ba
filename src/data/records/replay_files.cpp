#include "data/records/replay_files.h"

#include "data/core/failed_save.h"
#include "engine/core/log.h"
#include "engine/storage/folders.h"
#include "framework/nrbf/nrbf.h"

namespace data {
namespace {

namespace nrbf = framework::nrbf;

constexpr char kReplayExtension[] = ".rpl";
constexpr char kRecordExtension[] = ".add";

std::filesystem::path PathOf(std::string_view name, const char* extension) {
  return engine::Folders::Data() / (CorrectName(name) + extension);
}

/// A replay cannot be played with the record of another ride, so the two files are replaced together. Both are
/// written here, so that a full disk refuses the save at once, and synced and put in place in the background.
void WriteFiles(std::string_view name, const Replay& replay, const DismountData* record) {
  constexpr auto kSyncing = engine::Syncing::InBackground;
  engine::FileDraft replayFile(PathOf(name, kReplayExtension), nrbf::Encode(replay), kSyncing);
  if (!record) return replayFile.Commit(TellOfFailedSave);
  engine::FileDraft recordFile(PathOf(name, kRecordExtension), nrbf::Encode(*record), kSyncing);
  engine::FileDraft* const pair[] = {&recordFile, &replayFile};
  engine::FileDraft::CommitTogether(pair, TellOfFailedSave);
}

}  // namespace

bool ReplayFiles::CheckReplayExist(std::string_view name) { return engine::FileExists(PathOf(name, kReplayExtension)); }

bool ReplayFiles::CheckReplayAdditionalDataExist(std::string_view name) {
  return engine::FileExists(PathOf(name, kRecordExtension));
}

bool ReplayFiles::SaveReplay(std::string_view name, const Replay& replay, const DismountData* additionalData) {
  if (IsBlankName(name)) {
    engine::LogError("A replay cannot be saved as \"{}\"", name);
    return false;
  }
  return engine::Guarded("Saving a replay", [&] {
    WriteFiles(name, replay, additionalData);
    engine::Log("SAVE REPLAY {}", CorrectName(name));
  });
}

std::shared_ptr<Replay> ReplayFiles::LoadReplay(std::string_view name) {
  if (!CheckReplayExist(name)) return nullptr;
  engine::Log("LOAD REPLAY {}", CorrectName(name));
  std::optional<Replay> replay = nrbf::TryReadFile<Replay>(PathOf(name, kReplayExtension));
  if (!replay) return nullptr;
  if (replay->CustomLevel) replay->CustomLevel->RepairPlacement();
  return std::make_shared<Replay>(std::move(*replay));
}

std::optional<DismountData> ReplayFiles::LoadReplayAdditionalData(std::string_view name) {
  if (!CheckReplayAdditionalDataExist(name)) return {};
  engine::Log("LOAD REPLAY ADDITIONAL DATA {}", CorrectName(name));
  return nrbf::TryReadFile<DismountData>(PathOf(name, kRecordExtension));
}

std::vector<std::string> ReplayFiles::LoadReplaysNames() {
  std::vector<std::string> names;
  for (const auto& file : engine::ListFiles(engine::Folders::Data(), kReplayExtension)) {
    // A file that was put there by hand under any other name could be neither loaded nor deleted.
    if (std::string name = file.stem(); name == CorrectName(name)) names.push_back(std::move(name));
  }
  return names;
}

void ReplayFiles::DeleteReplay(std::string_view name) {
  if (!CheckReplayExist(name) || !engine::RemoveFile(PathOf(name, kReplayExtension))) return;
  engine::RemoveFile(PathOf(name, kRecordExtension));
  engine::Log("DELETE REPLAY {}", CorrectName(name));
}

}  // namespace data
