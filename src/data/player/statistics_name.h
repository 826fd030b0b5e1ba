#pragma once

namespace data {

/// The lifetime statistics. Names are preference keys and numbers are stored in backups: neither may change.
enum class StatisticsName {
  StartsCount,
  BestScore,
  MaxBrokenBones,
  BrokenBones,
  BrokenHead,
  BrokenSpine,
  BrokenArms,
  BrokenLegs,
  MaxFlipsCount,
  FlipsCount,
  MaxAirTime,
  AirTime,
  BrokenVehicleParts,
  MaxSpeed,
  TotalDismemberments,
};

inline constexpr int kStatisticsCount = int(StatisticsName::TotalDismemberments) + 1;

}  // namespace data
