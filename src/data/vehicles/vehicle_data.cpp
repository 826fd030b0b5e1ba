/*
 * Reads and changes one vehicle's saved state: its rank, its upgrades and its special parts. The
 * upgrade in use is remembered by id, so GetUpgradeById stores the id and Current looks it up
 * again at each call. Describe and ListMembers expose the same state to two systems under partly
 * different names.
 */
#include "data/vehicles/vehicle_data.h"

#include "data/items/search.h"
#include "engine/scene/fields.h"
#include "framework/nrbf/members.h"

namespace data {
namespace {

constexpr std::string_view kRanks[] = {"D", "C", "B", "A", "S", "SS"};

}  // namespace

void SpecialItem::Describe(engine::Fields& fields) {
  fields.Add("id", id);
  fields.Add("templateName", templateName);
}

void SpecialItem::ListMembers(framework::nrbf::Members& members) {
  members.Add("id", id);
  members.Add("templateName", templateName);
}

// Worked out at the first call and kept in _rank, which wins from then on. With nothing kept, a
// star of 2 gives "B", and -1 or 6 gives "-".
const std::string& VehicleData::Rank() {
  if (_rank.empty()) _rank = star >= 0 && star < std::ssize(kRanks) ? kRanks[star] : "-";
  return _rank;
}

UpgradeItem* VehicleData::Current() {
  UpgradeItem* found = _currentId.empty() ? nullptr : FindById(upgrade, _currentId);
  return found ? found : FirstOrNull(upgrade);
}

UpgradeItem* VehicleData::GetUpgradeById(std::string_view upgradeId) {
  // The id is kept even when no upgrade has it; Current then falls back to the first one.
  _currentId = upgradeId;
  return Current();
}

void VehicleData::UpdateById(std::string_view upgradeId) {
  if (UpgradeItem* item = GetUpgradeById(upgradeId)) LevelUp(*item);
}

void VehicleData::LevelUp(UpgradeItem& item) {
  if (!item.IsMax()) ++item.currentLevel;
}

void VehicleData::UpdateItemUpdateIdByName() {
  for (UpgradeItem& item : upgrade) item.id = NameToId(item.name);
}

SpecialItem* VehicleData::SetSpecialItem(std::string_view partId, std::string templateName) {
  SpecialItem* part = FindById(specialList, partId);
  if (part) part->templateName = std::move(templateName);
  return part;
}

void VehicleData::Describe(engine::Fields& fields) {
  ItemData::Describe(fields);
  fields.Add("star", star);
  fields.Add("rank", _rank);
  fields.Add("upgradeList", upgrade);
  fields.Add("specialList", specialList);
}

void VehicleData::ListMembers(framework::nrbf::Members& members) {
  members.Add("star", star);
  members.Add("_rank", _rank);
  members.Add("_current", _storedCurrent);
  members.Add("upgradeList", upgrade);
  members.Add("specialList", specialList);
  ItemData::ListMembers(members);
}

}  // namespace data
