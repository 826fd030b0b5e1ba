#include "data/records/custom_levels_manager.h"

#include "engine/core/log.h"
#include "engine/storage/folders.h"
#include "framework/nrbf/nrbf.h"

namespace data {
namespace {

namespace nrbf = framework::nrbf;

constexpr std::string_view kExtension = "lvl";

std::filesystem::path Folder() { return engine::Folders::Data() / "CustomLevels"; }

std::shared_ptr<CustomLevel> LoadLevel(const std::filesystem::path& file) {
  std::optional<CustomLevel> level = nrbf::TryReadFile<CustomLevel>(file);
  if (!level) return nullptr;
  level->RepairPlacement();
  engine::Log("LOAD LEVEL {}", file.stem().string());
  return std::make_shared<CustomLevel>(std::move(*level));
}

}  // namespace

void CustomLevelsManager::Check() {
  std::error_code error;
  std::filesystem::create_directories(Folder(), error);
  if (error) engine::LogError("Cannot create {}: {}", Folder().string(), error.message());
}

std::string CustomLevelsManager::GetPath(std::string_view name, std::string_view extension) {
  return Folder() / fmt::format("{}.{}", CorrectName(name), extension);
}

bool CustomLevelsManager::CheckLevelExist(std::string_view name) {
  Check();
  return engine::FileExists(GetPath(name, kExtension));
}

bool CustomLevelsManager::SaveLevel(const CustomLevel& level) {
  if (IsBlankName(level.Name)) {
    engine::LogError("A level cannot be saved as \"{}\"", level.Name);
    return false;
  }
  if (!nrbf::TryWriteFile(GetPath(level.Name, kExtension), level)) return false;
  engine::Log("SAVE LEVEL {}", CorrectName(level.Name));
  return true;
}

void CustomLevelsManager::DeleteLevel(std::string_view name) {
  if (CheckLevelExist(name) && engine::RemoveFile(GetPath(name, kExtension))) {
    engine::Log("DELETE LEVEL {}", CorrectName(name));
  }
}

std::vector<std::shared_ptr<CustomLevel>> CustomLevelsManager::LoadLevels(const std::set<std::string>& except) {
  Check();
  std::vector<std::shared_ptr<CustomLevel>> levels;
  for (const auto& file : engine::ListFiles(Folder(), fmt::format(".{}", kExtension))) {
    if (except.contains(file.stem())) continue;
    if (auto level = LoadLevel(file)) levels.push_back(std::move(level));
  }
  return levels;
}

}  // namespace data
