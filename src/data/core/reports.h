#pragma once

#include <exception>
#include <string>

#include "engine/core/event.h"
#include "engine/core/slot.h"

namespace data {

struct LevelUpReport {
  int level = 0;
  std::string levelName;
  std::string character = "default";
  std::string gameMode = "default";
};

/// What the data layer has to tell analytics, which lies above it. The application connects the two.
struct Reports {
  static Reports& Get() { return engine::Slot<Reports>(); }
  static void StartService() { engine::StartSlot<Reports>(); }

  engine::Event<const std::string&, const std::string&> userProperty;  ///< Its title and its value.
  engine::Event<const LevelUpReport&> levelUp;
  engine::Event<const std::exception&> crash;
};

}  // namespace data
