/*
 * Saves a level under its present name, then clears away what was kept under its former one: the
 * stored level, the record and the list entry.
 */
#include "editor/saving/store_level.h"

#include "data/records/custom_levels_manager.h"
#include "data/registry/app.h"

namespace editor {
namespace {

using data::CorrectName;
using data::CustomLevel;
using data::CustomLevelsManager;
using data::PlayerData;

void MoveRecord(const std::string& from, const std::string& to) {
  // The score must be read before its record is removed.
  const int score = PlayerData::GetLevelRecord(from);
  PlayerData::RemoveLevelRecord(from);
  PlayerData::SetAndSaveLevelRecord(to, score);
}

}  // namespace

bool StoreLevel(const CustomLevel& level, const std::string& formerName) {
  const bool wasStored = CustomLevelsManager::CheckLevelExist(formerName);
  // Nothing old is touched until the new level is written, so a failure loses nothing.
  if (!CustomLevelsManager::SaveLevel(level)) return false;

  // Names that differ only before CorrectName count as the same stored level, and deleting the
  // former would remove what was just saved.
  if (wasStored && CorrectName(formerName) != CorrectName(level.Name)) CustomLevelsManager::DeleteLevel(formerName);
  if (wasStored && formerName != level.Name) MoveRecord(CustomLevel::RecordName(formerName), level.RecordName());

  data::App::CustomLevelList& listed = data::App::CustomLevels();
  std::erase_if(listed, [&](const auto& each) { return each->Name == formerName || each->Name == level.Name; });
  listed.push_back(std::make_shared<CustomLevel>(level));
  return true;
}

}  // namespace editor
