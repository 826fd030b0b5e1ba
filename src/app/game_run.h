#pragma once

#include <string_view>

#include "engine/runtime/runtime.h"

namespace app {

inline constexpr std::string_view kApplicationId = "com.quillomar.vortelline";

/// A run of the game with all its parts wired together. It shows nothing until a scene is loaded.
class GameRun : public engine::Runtime {
 public:
  explicit GameRun(engine::RunOptions options);
};

}  // namespace app
