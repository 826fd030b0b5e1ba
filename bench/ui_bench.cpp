#include <benchmark/benchmark.h>

#include "pilot/pilot.h"
#include "support/scene_test.h"

namespace {

/// Routing and layout of a hundred widgets with the mouse over their list; nothing is drawn.
void WidgetsFrame(benchmark::State& state) {
  pilot::Pilot game({.scene = "Widgets", .echoLog = false, .prepare = test::AddTestAssets});
  game.MoveTo({200, 300});
  for (auto _ : state) game.Frames(1);
}
BENCHMARK(WidgetsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
