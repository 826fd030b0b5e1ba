/*
 * Folds the result of one ride into the player's stored statistics. Some values only add to a
 * lifetime total, the score only raises a record, and broken bones, flips and air time do both.
 * Every call adds the totals again, so it should run once for each ride.
 */
#include "gameplay/ride/ride_statistics.h"

#include "data/registry/app.h"
#include "gameplay/doll/doll.h"
#include "gameplay/vehicle/vehicle.h"

namespace gameplay {
namespace {

using enum data::StatisticsName;

/// By the start of the part's name.
constexpr std::pair<std::string_view, data::StatisticsName> kBoneStatistics[] = {
    {"spine", BrokenSpine}, {"arm", BrokenArms}, {"head", BrokenHead}, {"leg", BrokenLegs}, {"foot", BrokenLegs}};

}  // namespace

void AddToStatistics(const Doll& doll, const Vehicle* vehicle, int score) {
  data::PlayerData& player = data::App::UserData();
  const auto raise = [&player](data::StatisticsName best, int value) {
    if (value > player.GetStatistics(best)) player.SetStatistics(best, value);
  };
  const auto addAndRaise = [&](data::StatisticsName total, data::StatisticsName best, int value) {
    player.AddStatistics(total, value);
    raise(best, value);
  };

  raise(BestScore, score);
  addAndRaise(BrokenBones, MaxBrokenBones, doll.TotalBoneBreaksCount());
  for (const auto& [part, breaks] : doll.BrokenBones()) {
    for (const auto& [prefix, statistic] : kBoneStatistics) {
      // "leg" and "foot" share a statistic: 2 breaks of a leg part and 1 of a foot part add 3 to
      // `BrokenLegs`. A part that matches no prefix counts only in `BrokenBones`.
      if (part.starts_with(prefix)) player.AddStatistics(statistic, breaks);
    }
  }
  if (vehicle) player.AddStatistics(BrokenVehicleParts, vehicle->GetBrokenPartsCount());
  addAndRaise(FlipsCount, MaxFlipsCount, doll.TotalFlipCount());
  // Rounded before it is added, so the total is a sum of whole numbers: two rides of 1.4 add 1
  // each.
  addAndRaise(AirTime, MaxAirTime, engine::RoundToInt(doll.TotalAirTime()));
  player.AddStatistics(TotalDismemberments, int(doll.TearedParts().size()));
}

}  // namespace gameplay
