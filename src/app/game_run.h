#pragma once

#include <string_view>

#include "engine/runtime/runtime.h"

namespace app {

inline constexpr std::string_view kApplicationId = "com.quillomar.vortelline";

/// A run of the game with all its parts wired together. It shows nothing until it is launched.
class GameRun : public engine::Runtime {
 public:
  explicit GameRun(engine::RunOptions options);

  /// Wakes the managers that last for the run, and loads the first scene.
  void Launch(std::string_view scene);
};

}  // namespace app
