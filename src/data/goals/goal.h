#pragma once

#include <string>

namespace data {

enum class GoalType {
  Score,
  Bones,
  Flips,
  Air,
  VehicleParts,
  ScoreWithoutVehicle,
  Velocity,
  TNT,
  Arrows,
  Saws,
  ScoreAlive,
  Meters,
};

/// One entry of the list that the player works through. Progress on the current one is `PlayerData::GoalValue`.
struct Goal {
  /// The description is made here, in the current language. A Velocity goal is always one-dismount.
  Goal(int reward, GoalType type, int amount, bool inOneDismount, std::string additional = {});

  bool CheckForComplete() const;
  /// "(3 / 10)".
  std::string GetAmountDescription() const;

  bool operator==(const Goal&) const = default;

  int Reward;  ///< Coins.
  GoalType Type;
  int Amount;
  bool InOneDismount;      ///< Progress does not carry over from ride to ride.
  std::string Additional;  ///< Of a Bones goal: "Head", "Spine", "Arm" or "Leg"; empty for any bone.
  std::string Description;
};

}  // namespace data
