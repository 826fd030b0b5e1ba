#pragma once

#include "data/items/item_datas.h"
#include "data/vehicles/vehicle_base.h"

namespace data {

class VehicleDatas : public ItemDatas<VehicleBase> {
 public:
  VehicleDatas Clone() const { return *this; }

  std::vector<VehicleData> SaveDataList();
  /// It never takes a vehicle away that the catalogue itself grants.
  void UpdateFromSaveData(const std::vector<VehicleData>& saved);

  /// Grants the vehicle with its wheel and paint, and makes it the current one.
  void SetOwner(VehicleBase& vehicle);
  /// Takes the vehicle away, unless it is the last one owned.
  void LockCar(std::string_view id);

  /// Picks two vehicles to offer: the next one along, and one of a better class.
  void SetSuggestionUnlock();
  void ResetSuggestionUnlock();
  bool IsShowSuggestion() { return NewVehicleUnlocked_00() && NewVehicleUnlocked_01(); }
  // The two on offer, in catalogue order; null for none. They are kept in the preferences.
  VehicleBase* NewVehicleUnlocked_00() { return ReadSuggestion(kFirstSuggestion); }
  VehicleBase* NewVehicleUnlocked_01() { return ReadSuggestion(kSecondSuggestion); }
  void SetNewVehicleUnlocked_00(const VehicleBase* vehicle) { WriteSuggestion(kFirstSuggestion, vehicle); }
  void SetNewVehicleUnlocked_01(const VehicleBase* vehicle) { WriteSuggestion(kSecondSuggestion, vehicle); }

  /// An id is its template's path, so there is nothing to update.
  void UpdateIdByTemplate() {}
  /// Derives each vehicle's class, price and upgrades from its place in the list and from the numbers below.
  void ForceData();

  void Describe(engine::Fields& fields);

  int priceBase = 500;
  int upgradePriceBase = 100;
  float speedBase = 190;
  float speedMax = 210;
  float accelerationBase = 30;
  float accelerationMax = 40;
  float handlingBase = 40;
  float handlingMax = 50;
  float nitroBase = 20;
  float nitroMax = 30;
  float scaleUpgradeValue = 0.1f;  ///< What each place down the list adds to those, as a fraction of them.
  float scaleUpgradeLevelMax = 1;

 private:
  static constexpr std::string_view kFirstSuggestion = "newVehicleUnlocked_00";
  static constexpr std::string_view kSecondSuggestion = "newVehicleUnlocked_01";

  VehicleBase* ReadSuggestion(std::string_view key);
  static void WriteSuggestion(std::string_view key, const VehicleBase* vehicle);
  void GenerateUpgrades(VehicleBase& vehicle, int index) const;
};

}  // namespace data
