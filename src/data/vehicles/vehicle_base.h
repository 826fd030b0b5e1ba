#pragma once

#include "data/items/item_base.h"
#include "data/vehicles/vehicle_data.h"
#include "engine/core/event.h"

namespace data {

struct PaintBase;
struct WheelBase;

/// A vehicle of the framework's catalogue. The vehicles that are ridden are listed elsewhere: see `App::Vehicles`.
class VehicleBase : public WithResources<VehicleData> {
 public:
  static void StartService();
  using UpgradeDelegate = engine::Event<UpgradeItem&>;

  static UpgradeDelegate& OnUpgradeChanged();
  void SetUpgradeChanged(UpgradeItem& item) { OnUpgradeChanged().Raise(item); }

  // A missing upgrade is logged; it is null, and its value 0.
  UpgradeItem* TopSpeed() { return RequireUpgrade("top_speed"); }
  UpgradeItem* Acceleration() { return RequireUpgrade("acceleration"); }
  UpgradeItem* Handling() { return RequireUpgrade("handling"); }
  UpgradeItem* Nitro() { return RequireUpgrade("nitro"); }
  float TopSpeedValue() { return ValueOf(TopSpeed()); }
  float AccelerationValue() { return ValueOf(Acceleration()); }
  float HandlingValue() { return ValueOf(Handling()); }
  float NitroValue() { return ValueOf(Nitro()); }

  // Both are 1 for a vehicle without upgrades.
  int TotalUpgradeLevel() const { return SumOf(&UpgradeItem::currentLevel); }
  int TotalMaxUpgradeLevel() const { return SumOf(&UpgradeItem::maxLevel); }
  bool IsUpgradeMax() const;

  // A part that was set hides the one in `specialList`, and is not saved. Null if there is neither.
  SpecialItem* Wheel() { return Part(_wheel, "wheel"); }
  SpecialItem* Paint() { return Part(_paint, "paint"); }
  SpecialItem* Glass() { return Part(_glass, "glass"); }
  void SetWheel(SpecialItem part) { _wheel = std::move(part); }
  void SetPaint(SpecialItem part) { _paint = std::move(part); }
  void SetGlass(SpecialItem part) { _glass = std::move(part); }

  // What it wears of the live catalogues, if they exist. Whoever owns the vehicle comes to own that too.
  WheelBase* WheelItem();
  PaintBase* PaintItem();

  /// Hands those to the wheel and paint listeners of `instance`.
  void SetOptionsChanged(engine::Node& instance);
  /// Sets whether those listeners follow their catalogues.
  static void SetListener(engine::Node& instance, bool isListener);

 private:
  static float ValueOf(const UpgradeItem* item) { return item ? item->CurrentValue() : 0; }
  UpgradeItem* RequireUpgrade(std::string_view upgradeId);
  int SumOf(int UpgradeItem::*level) const;
  SpecialItem* Part(SpecialItem& chosen, std::string_view partId);

  SpecialItem _wheel;
  SpecialItem _paint;
  SpecialItem _glass;
};

}  // namespace data
