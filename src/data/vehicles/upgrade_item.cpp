/*
 * Works out an upgrade's price and reward from its level and lists its values. One list serves
 * both the editor fields and the stored members, so a value added there reaches both.
 */
#include "data/vehicles/upgrade_item.h"

#include <cmath>

#include "data/core/plain_names.h"
#include "framework/nrbf/members.h"

namespace data {

int UpgradeItem::Price() {
  // The scale affects only the steps, not the base: at level 3 with step 100, scale 1.5 and base
  // 1000 it is 450 + 1000 = 1450. The result is kept because ListValues passes `_price` on as last
  // computed.
  _price = engine::RoundToInt(std::floor(priceScale * (float(currentLevel) * float(priceStep)) + float(priceBase)));
  return _price;
}

// Grows with the level: 0 at level 0, and 150 at level 3 with a base of 50.
int UpgradeItem::RewardPoint() const { return engine::RoundToInt(double(currentLevel) * rewardPointBase); }

template <class List>
void UpgradeItem::ListValues(List& list) {
  list.Add("maxLevel", maxLevel);
  list.Add("updateType", updateType);
  list.Add("priceBase", priceBase);
  list.Add("priceStep", priceStep);
  list.Add("priceScale", priceScale);
  list.Add("_price", _price);
  list.Add("pay", pay);
  list.Add("currencyType", currencyType);
  list.Add("valueBase", valueBase);
  list.Add("valueMax", valueMax);
  list.Add("rewardPointBase", rewardPointBase);
  list.Add("name", name);
  list.Add("id", id);
  list.Add("_currentLevel", currentLevel);
}

void UpgradeItem::Describe(engine::Fields& fields) {
  PlainNames names{fields};
  ListValues(names);
}

void UpgradeItem::ListMembers(framework::nrbf::Members& members) { ListValues(members); }

}  // namespace data
