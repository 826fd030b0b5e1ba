#pragma once

#include <string_view>
#include <vector>

#include "data/items/item_data.h"
#include "data/vehicles/upgrade_item.h"

namespace data {

/// Which wheel, paint or glass a vehicle wears.
struct SpecialItem {
  static constexpr framework::nrbf::StoredClass kStoredAs{.name = "SpecialItem"};

  void Describe(engine::Fields& fields);
  void ListMembers(framework::nrbf::Members& members);

  std::string id;  ///< "wheel", "paint" or "glass".
  std::string templateName;
};

/// What the save file remembers of a vehicle.
class VehicleData : public ItemData {
 public:
  static constexpr framework::nrbf::StoredClass kStoredAs{.name = "VehicleData"};

  /// "D" to "SS" by `star`, unless it was given another.
  const std::string& Rank();

  /// The upgrade last looked up, else the first; null if there are none.
  UpgradeItem* Current();
  /// Makes it `Current`. An unknown id gives the first upgrade.
  UpgradeItem* GetUpgradeById(std::string_view upgradeId);
  /// Raises that upgrade by a level, unless it is at its maximum.
  void UpdateById(std::string_view upgradeId);
  static void LevelUp(UpgradeItem& item);
  void UpdateItemUpdateIdByName();

  /// Null if the vehicle has no such part.
  SpecialItem* SetSpecialItem(std::string_view partId, std::string templateName);

  void Describe(engine::Fields& fields);
  void ListMembers(framework::nrbf::Members& members);

  int star = 1;  ///< The quality class.
  std::vector<UpgradeItem> upgrade;
  std::vector<SpecialItem> specialList;

 private:
  std::string _rank;
  std::string _currentId;                     ///< Unlike a pointer, it stays true in a copy and in a restored list.
  std::optional<UpgradeItem> _storedCurrent;  ///< The file has a place for it, which no save list fills.
};

}  // namespace data
