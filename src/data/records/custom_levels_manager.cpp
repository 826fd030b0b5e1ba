/*
 * Finds, writes, deletes and lists level files by cleaned name. The name inside a file need not
 * match the name of the file, so a lookup tries the expected path first and then reads the others,
 * and a full listing sorts the two kinds apart. No list is kept in memory: each call looks at the
 * folder afresh.
 */
#include "data/records/custom_levels_manager.h"

#include "data/core/failed_save.h"
#include "engine/core/log.h"
#include "engine/storage/folders.h"
#include "framework/nrbf/nrbf.h"

namespace data {
namespace {

namespace nrbf = framework::nrbf;

constexpr std::string_view kExtension = "lvl";

std::filesystem::path Folder() { return engine::Folders::Data() / "CustomLevels"; }
std::vector<std::filesystem::path> LevelFiles() { return engine::ListFiles(Folder(), fmt::format(".{}", kExtension)); }

/// The level's own file or, failing that, one that holds it under another name, as a file that was copied in may.
std::optional<std::filesystem::path> FindFile(std::string_view name) {
  CustomLevelsManager::Check();
  std::filesystem::path ownFile = CustomLevelsManager::GetPath(name, kExtension);
  if (engine::FileExists(ownFile)) return ownFile;
  // The slow way: it reads level after level until one matches. Both names are cleaned, so "Ramp!"
  // finds a level called "Ramp".
  for (const auto& file : LevelFiles()) {
    const std::optional<CustomLevel> level = nrbf::TryReadFile<CustomLevel>(file);
    if (level && CorrectName(level->Name) == CorrectName(name)) return file;
  }
  return {};
}

std::shared_ptr<CustomLevel> LoadLevel(const std::filesystem::path& file) {
  std::optional<CustomLevel> level = nrbf::TryReadFile<CustomLevel>(file);
  if (!level) return nullptr;
  // Mends the start zone and camera only; the items stay as they were read.
  level->RepairPlacement();
  engine::Log("LOAD LEVEL {}", file.stem().string());
  return std::make_shared<CustomLevel>(std::move(*level));
}

}  // namespace

void CustomLevelsManager::Check() {
  std::error_code error;
  // With an error code this does not throw, and a folder that already exists is no error.
  std::filesystem::create_directories(Folder(), error);
  if (error) engine::LogError("Cannot create {}: {}", Folder().string(), error.message());
}

std::string CustomLevelsManager::GetPath(std::string_view name, std::string_view extension) {
  return Folder() / fmt::format("{}.{}", CorrectName(name), extension);
}

bool CustomLevelsManager::CheckLevelExist(std::string_view name) { return FindFile(name).has_value(); }

bool CustomLevelsManager::SaveLevel(const CustomLevel& level) {
  // A name like "?!" cleans to nothing, and each such level would land in the same file, ".lvl".
  if (IsBlankName(level.Name)) {
    engine::LogError("A level cannot be saved as \"{}\"", level.Name);
    return false;
  }
  if (!nrbf::TryWriteFile(GetPath(level.Name, kExtension), level, TellOfFailedSave)) return false;
  engine::Log("SAVE LEVEL {}", CorrectName(level.Name));
  return true;
}

void CustomLevelsManager::DeleteLevel(std::string_view name) {
  // Removes one file per call, the level's own before a copy under another name.
  const std::optional<std::filesystem::path> file = FindFile(name);
  if (file && engine::RemoveFile(*file)) engine::Log("DELETE LEVEL {}", CorrectName(name));
}

std::vector<std::shared_ptr<CustomLevel>> CustomLevelsManager::LoadLevels(const std::set<std::string>& except) {
  Check();
  std::vector<std::shared_ptr<CustomLevel>> levels;
  std::vector<std::shared_ptr<CustomLevel>> copies;
  for (const auto& file : LevelFiles()) {
    // Compares the file's name, not the level's, for the level is not read yet.
    if (except.contains(file.stem())) continue;
    // A level "Ramp" in "Ramp.lvl" goes to the first list, the same level in "Ramp copy.lvl" to
    // the second.
    if (auto level = LoadLevel(file)) (CorrectName(level->Name) == file.stem() ? levels : copies).push_back(level);
  }
  levels.insert(levels.end(), copies.begin(), copies.end());
  return levels;
}

}  // namespace data
