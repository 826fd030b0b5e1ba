#pragma once

#include <string>
#include <vector>

#include "engine/core/slot.h"

namespace gameplay {

/// What the player has chosen to ride with. It outlasts the scene, so that a restart builds the same ride.
struct RideSelection {
  static RideSelection& Current() { return engine::Slot<RideSelection>(); }
  static void StartService() { engine::StartSlot<RideSelection>(); }

  /// Everything but the character.
  void Clear() { *this = {.dollName = dollName}; }

  std::string dollName;     ///< Empty for the first.
  std::string vehicleName;  ///< Empty for none.
  int poseIndex = 0;
  bool isManualMode = false;
  std::vector<std::string> propNames;  ///< For each placeholder; empty where there is none.
  std::string propsLevel;              ///< The level that those placeholders belong to.
};

}  // namespace gameplay
