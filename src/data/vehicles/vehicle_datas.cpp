/*
 * Moves vehicle progress between the catalogue and its save entries, grants and revokes vehicles,
 * picks the pair on offer, and generates balance values. SaveDataList and UpdateFromSaveData are
 * counterparts: one copies progress out, the other merges it back by id. The offered pair lives in
 * the preferences as ids, so each read looks its vehicle up again. ForceData walks the list in
 * order, since a vehicle's place sets its star, currency, price and upgrades.
 */
#include "data/vehicles/vehicle_datas.h"

#include <cmath>

#include "data/items/live_copy.h"
#include "data/vehicles/cosmetics.h"
#include "engine/storage/preferences.h"

namespace data {
namespace {

constexpr int kLowestStar = 2;
constexpr int kHighestStar = 5;
constexpr int kVehiclesPerStar = 5;
constexpr float kMaxBonusPerStar = 0.01f;

// The first vehicles differ in kind rather than in class: by turns they trade speed for acceleration.
constexpr int kStarterVehicles = 3;
constexpr float kStarterTradeOff = 0.02f;
constexpr int kStarterPriceStepPerStar = 5;

// Pointers to members let one loop in GenerateUpgrades treat the stats alike: a row names the
// upgrade to fill, the catalogue numbers to start from and a price factor.
struct Stat {
  UpgradeItem* (VehicleBase::*upgrade)();
  float VehicleDatas::*base;
  float VehicleDatas::*max;
  int priceFactor;
  int tradeOff;  ///< Which way it leans in a starter vehicle of odd index.
};

constexpr Stat kStats[] = {
    {&VehicleBase::TopSpeed, &VehicleDatas::speedBase, &VehicleDatas::speedMax, 3, +1},
    {&VehicleBase::Acceleration, &VehicleDatas::accelerationBase, &VehicleDatas::accelerationMax, 4, -1},
    {&VehicleBase::Handling, &VehicleDatas::handlingBase, &VehicleDatas::handlingMax, 2, 0},
    {&VehicleBase::Nitro, &VehicleDatas::nitroBase, &VehicleDatas::nitroMax, 1, 0},
};

template <class T>
void GrantPart(ItemDatas<T>* catalogue, const SpecialItem* part) {
  if (!catalogue || !part) return;
  if (T* item = catalogue->FindByName(part->templateName)) item->Grant();
}

/// The first vehicle on sale, other than `taken`, that is better in `quality` than `than`; else the last on sale.
VehicleBase* Suggest(std::vector<VehicleBase>& vehicles, const VehicleBase* taken, int VehicleBase::*quality,
                     const VehicleBase& than) {
  const auto isOnSale = [&](const VehicleBase& each) { return !each.isOwner && &each != taken; };
  const auto isBetter = [&](const VehicleBase& each) { return isOnSale(each) && each.*quality > than.*quality; };
  VehicleBase* better = FindFirst(vehicles, isBetter);
  return better ? better : FindLast(vehicles, isOnSale);
}

}  // namespace

std::vector<VehicleData> VehicleDatas::SaveDataList() {
  std::vector<VehicleData> saved;
  for (const VehicleBase& vehicle : List()) {
    if (!vehicle.HasProgress()) continue;
    VehicleData& entry = AddSaveEntry(saved, vehicle);
    entry.upgrade = vehicle.upgrade;
    entry.specialList = vehicle.specialList;
  }
  return saved;
}

void VehicleDatas::UpdateFromSaveData(const std::vector<VehicleData>& saved) {
  for (const VehicleData& entry : saved) {
    VehicleBase* vehicle = TryGetById(entry.id);
    if (!vehicle) continue;
    vehicle->count = entry.count;
    vehicle->isOwnerPay = entry.isOwnerPay;
    vehicle->isSelected = entry.isSelected;
    // Merged with or, so an entry can set these two flags but not clear them; the fields around
    // them are overwritten.
    vehicle->isUnlocked |= entry.isUnlocked;
    vehicle->isOwner |= entry.isOwner;
    vehicle->upgrade = entry.upgrade;
    vehicle->specialList = entry.specialList;
  }
}

void VehicleDatas::SetOwner(VehicleBase& vehicle) {
  vehicle.Grant();
  vehicle.isOwnerBy = vehicle.currencyType;
  GrantPart(Live<WheelDatas>(), vehicle.Wheel());
  GrantPart(Live<PaintDatas>(), vehicle.Paint());
  SetCurrent(&vehicle);
}

void VehicleDatas::LockCar(std::string_view id) {
  VehicleBase* vehicle = TryGetById(id);
  // Counted before the revoke: two or more owned now leave at least one for SetCurrent below.
  if (!vehicle || std::ranges::count_if(List(), &VehicleBase::isOwner) <= 1) return;
  vehicle->Revoke();
  if (VehicleDatas* live = Live<VehicleDatas>()) live->SetCurrent(FindFirst(List(), &VehicleBase::isOwner));
}

void VehicleDatas::SetSuggestionUnlock() {
  const VehicleBase* current = Current();
  const VehicleBase* next = current ? Suggest(List(), nullptr, &VehicleBase::index, *current) : nullptr;
  // Leaving out next makes the two offers differ. From a current vehicle at index 4 with star 2,
  // if all later ones are on sale with the stars of ForceData, next is index 5 and better is index
  // 6.
  const VehicleBase* better = next ? Suggest(List(), next, &VehicleBase::star, *current) : nullptr;
  // With fewer than two candidates nothing is written, so an earlier pair stays in the
  // preferences.
  if (!better) return;
  const bool isNextFirst = next->index < better->index;
  SetNewVehicleUnlocked_00(isNextFirst ? next : better);
  SetNewVehicleUnlocked_01(isNextFirst ? better : next);
}

void VehicleDatas::ResetSuggestionUnlock() {
  SetNewVehicleUnlocked_00(nullptr);
  SetNewVehicleUnlocked_01(nullptr);
}

VehicleBase* VehicleDatas::ReadSuggestion(std::string_view key) {
  const std::string id = engine::Preferences::GetString(key);
  return id.empty() ? nullptr : GetById(id);
}

void VehicleDatas::WriteSuggestion(std::string_view key, const VehicleBase* vehicle) {
  // Null is stored as an empty id, which ReadSuggestion turns back into null.
  engine::Preferences::SetString(key, vehicle ? vehicle->id : "");
  engine::Preferences::Flush();
}

void VehicleDatas::ForceData() {
  int softRung = 1;
  int adRung = 1;
  for (int index = 0; index < std::ssize(List()); ++index) {
    VehicleBase& vehicle = List()[index];
    // Five vehicles share a star: indexes 0 to 4 get 2, 5 to 9 get 3, and from 15 on it stays at
    // 5.
    vehicle.star = std::min(kLowestStar + index / kVehiclesPerStar, kHighestStar);
    vehicle.currencyType = GeneratedCurrency(index, int(List().size()));
    // The currency has to be set first, as it picks the price ladder. Ad prices run 2, 4, 6; with
    // the default priceBase, the first two soft prices at star 2 are 1000 and 2000.
    vehicle.price = vehicle.currencyType == CurrencyType::Ad ? 2 * adRung++ : priceBase * vehicle.star * softRung;
    if (vehicle.currencyType == CurrencyType::Soft) ++softRung;
    GenerateUpgrades(vehicle, index);
    const UpgradeItem* speed = vehicle.TopSpeed();
    engine::Log("{} Price: {} - {} --- Star: {} Price Upgrade: {}", vehicle.Name(), vehicle.price,
                engine::EnumName(vehicle.currencyType), vehicle.star, speed ? speed->priceBase : 0);
  }
}

void VehicleDatas::GenerateUpgrades(VehicleBase& vehicle, int index) const {
  const float place = float(index + 1);
  for (const Stat& stat : kStats) {
    UpgradeItem* item = (vehicle.*stat.upgrade)();
    if (!item) continue;
    const float base = this->*stat.base;
    const float max = this->*stat.max;
    const float growth = max * place * scaleUpgradeValue;
    // With the default numbers, index 4 has place 5 and star 2: top speed starts at 190 + 95 =
    // 285, and its maximum is 210 + 105 + 4.2, cut to 319. Its upgrade price is 100 * 1 * 3 = 300.
    item->valueBase = std::trunc(base + base * place * scaleUpgradeValue);
    item->valueMax = std::trunc(max + growth + max * float(vehicle.star) * kMaxBonusPerStar);
    item->maxLevel = vehicle.star;
    item->priceBase = item->priceStep = upgradePriceBase * (vehicle.star - 1) * stat.priceFactor;

    if (index >= kStarterVehicles) continue;
    item->priceStep = kStarterPriceStepPerStar * (vehicle.star - 1);
    // Handling and nitro stop here: they keep the general values and take only the starter price
    // step.
    if (stat.tradeOff == 0) continue;
    const float lean = float(index % 2 == 1 ? stat.tradeOff : -stat.tradeOff);
    // The trade-off replaces the growth by place, and the result is not truncated. At index 1, top
    // speed rises to 190 + 7.6 = 197.6 and acceleration falls to 30 - 1.2 = 28.8; at index 0 the
    // signs are the other way round.
    item->valueBase = base + base * lean * place * kStarterTradeOff;
    item->valueMax = std::trunc(max * lean * place * kStarterTradeOff + max + growth);
  }
}

void VehicleDatas::Describe(engine::Fields& fields) {
  ItemDatas::Describe(fields);
  fields.Add("priceBase", priceBase);
  fields.Add("upgradePriceBase", upgradePriceBase);
  fields.Add("speedBase", speedBase);
  fields.Add("speedMax", speedMax);
  fields.Add("accelerationBase", accelerationBase);
  fields.Add("accelerationMax", accelerationMax);
  fields.Add("handlingBase", handlingBase);
  fields.Add("handlingMax", handlingMax);
  fields.Add("nitroBase", nitroBase);
  fields.Add("nitroMax", nitroMax);
  fields.Add("scaleUpgradeValue", scaleUpgradeValue);
  fields.Add("scaleUpgradeLevelMax", scaleUpgradeLevelMax);
}

}  // namespace data
