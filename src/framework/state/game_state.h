/*
 * Names the states of the game and repeats their numbers for `EnumValues`, so a new state has to
 * be added in both places.
 */
#pragma once

#include "engine/core/names.h"

namespace framework {

enum class GameState {
  None,
  Main,
  Load,
  Init,
  Ready,
  Play,
  Pause,
  ReviceContinue,
  ReviceCheckPoint,
  WaitGameOver,
  GameOver,
  WaitComplete,
  Complete,
  Restart,
  Next,
  Shop,
  Tutorial,
  Other = 999,
};

}  // namespace framework

// 0 to 16 run from `None` to `Tutorial`; 999 is `Other`.
template <>
struct engine::EnumValues<framework::GameState> {
  using Type = std::integer_sequence<int, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 999>;
};
