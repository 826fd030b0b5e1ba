#pragma once

#include <string>

#include "data/items/currency_type.h"
#include "framework/nrbf/stored_class.h"

namespace engine {
class Fields;
}

namespace data {

struct UpgradeItemSave {
  std::string name;
  std::string id;
  int currentLevel = 0;
};

/// A quality of a vehicle that rises in equal steps from `valueBase` to `valueMax`, each dearer than the last.
class UpgradeItem : public UpgradeItemSave {
 public:
  static constexpr framework::nrbf::StoredClass kStoredAs{.name = "UpgradeItem"};

  /// Of the next level.
  int Price();
  float ValueStep() const { return maxLevel != 0 ? (valueMax - valueBase) / float(maxLevel) : 0; }
  float CurrentValue() const { return ValueAt(float(currentLevel)); }
  float NextValue() const { return ValueAt(float(currentLevel) + 1); }
  float MaxValue() const { return ValueAt(float(maxLevel)); }
  float ChangedValue() const { return NextValue() - CurrentValue(); }
  bool IsMax() const { return currentLevel >= maxLevel; }
  int RewardPoint() const;

  void Describe(engine::Fields& fields);
  void ListMembers(framework::nrbf::Members& members);

  int maxLevel = 10;
  CurrencyType updateType = CurrencyType::Soft;
  int priceBase = 1000;
  int priceStep = 100;
  float priceScale = 1;
  int pay = 1;
  CurrencyType currencyType = CurrencyType::Soft;
  float valueBase = 250;
  float valueMax = 270;
  int rewardPointBase = 50;

 private:
  float ValueAt(float level) const { return valueBase + ValueStep() * level; }
  template <class List>
  void ListValues(List& list);

  int _price = 0;  ///< As last read.
};

}  // namespace data
