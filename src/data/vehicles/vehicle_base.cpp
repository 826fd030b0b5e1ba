/*
 * Answers what a vehicle's upgrades add up to and which wheel and paint it wears. Parts are names
 * that are looked up in the live catalogues, and the items found go to the listeners on the
 * vehicle's node. Looking an item up can also change it, as ownership is passed on.
 */
#include "data/vehicles/vehicle_base.h"

#include "data/core/saturated_sum.h"
#include "data/items/live_copy.h"
#include "data/vehicles/listeners.h"

namespace data {
namespace {

struct Events {
  VehicleBase::UpgradeDelegate upgradeChanged;
};

// Without a named part the catalogue's first item is taken; a name that is not found gets no such
// fallback. Ownership is only ever granted here, never withdrawn.
template <class T>
T* ChooseItem(ItemDatas<T>* catalogue, const SpecialItem* part, bool isOwner) {
  if (!catalogue) return nullptr;
  const bool isNamed = part && !part->templateName.empty();
  T* item = isNamed ? catalogue->GetByname(part->templateName) : FirstOrNull(catalogue->List());
  if (item && isOwner) item->isOwner = true;
  return item;
}

}  // namespace

VehicleBase::UpgradeDelegate& VehicleBase::OnUpgradeChanged() { return engine::Slot<Events>().upgradeChanged; }

UpgradeItem* VehicleBase::RequireUpgrade(std::string_view upgradeId) {
  UpgradeItem* item = FindById(upgrade, upgradeId);
  if (!item) engine::LogError("{} NULL or EMPTY", upgradeId);
  return item;
}

// `level` picks the field to add up, so levels 3, 2, 0 and 5 give 10. Upgrades that are all at
// level 0 give 0, unlike having none.
int VehicleBase::SumOf(int UpgradeItem::*level) const {
  if (upgrade.empty()) return 1;
  int sum = 0;
  for (const UpgradeItem& item : upgrade) sum = SaturatedSum(sum, item.*level);
  return sum;
}

// Also true for a vehicle without upgrades.
bool VehicleBase::IsUpgradeMax() const { return std::ranges::all_of(upgrade, &UpgradeItem::IsMax); }

SpecialItem* VehicleBase::Part(SpecialItem& chosen, std::string_view partId) {
  // An empty id marks a part as not set, so a part given without an id leaves the listed one in
  // force.
  return chosen.id.empty() ? FindById(specialList, partId) : &chosen;
}

WheelBase* VehicleBase::WheelItem() { return ChooseItem(Live<WheelDatas>(), Wheel(), isOwner); }
PaintBase* VehicleBase::PaintItem() { return ChooseItem(Live<PaintDatas>(), Paint(), isOwner); }

// Either listener may be absent, and its item is then not looked up or made owned. A listener
// ignores null and the item it already shows.
void VehicleBase::SetOptionsChanged(engine::Node& instance) {
  if (auto* wheels = instance.GetComponent<WheelDatasListener>()) wheels->OnDataChanged(WheelItem());
  if (auto* paints = instance.GetComponent<PaintDatasListener>()) paints->OnDataChanged(PaintItem());
}

void VehicleBase::SetListener(engine::Node& instance, bool isListener) {
  if (auto* wheels = instance.GetComponent<WheelDatasListener>()) wheels->SetIsListener(isListener);
  if (auto* paints = instance.GetComponent<PaintDatasListener>()) paints->SetIsListener(isListener);
}

void VehicleBase::StartService() { engine::StartSlot<Events>(); }

}  // namespace data
