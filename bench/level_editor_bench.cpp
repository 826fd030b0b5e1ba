/*
 * Times single frames of a scene that holds a player-made level, to show how the cost grows from
 * 100 to 2000 items. The level is built in code and handed over through the app's registry while
 * the pilot prepares its run. The same body serves the editor and the ride, which differ only in
 * the scene's name.
 */
#include <benchmark/benchmark.h>

#include "data/records/custom_level.h"
#include "data/registry/app.h"
#include "pilot/pilot.h"

namespace {

constexpr int kItemsInARow = 50;
constexpr float kSpacing = 7;

std::shared_ptr<data::CustomLevel> LevelOf(int count) {
  static constexpr const char* kNames[] = {"Block", "Saw", "Fan", "Piston", "Ball"};
  auto level = std::make_shared<data::CustomLevel>("Crowd");
  for (int i = 0; i < count; ++i) {
    // Fills rows of 50 from the left: item 73 is in column 23 of row 1, at x = 20 + 7 * 23 = 181
    // and y = 12.
    const glm::vec3 position(20 + kSpacing * float(i % kItemsInARow), 5 + kSpacing * float(i / kItemsInARow), 0);
    level->LevelItemsInfo.push_back({.Name = kNames[i % std::size(kNames)],
                                     .Position = position,
                                     .Scale = {4, 4, 1},
                                     .Speed = 3,
                                     .IsKinematic = true});
  }
  return level;
}

/// A frame, without drawing, by the number of items in a player-made level.
void CustomLevelFrame(benchmark::State& state, const char* scene) {
  const auto choose = [&state] { data::App::CustomLevel() = LevelOf(int(state.range())); };
  pilot::Pilot game({.scene = scene, .echoLog = false, .prepare = choose});
  game.Wait(1);
  for (auto _ : state) game.Frames(1);
}
BENCHMARK_CAPTURE(CustomLevelFrame, editor, "4_LevelEditor")
    ->Arg(100)
    ->Arg(500)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CustomLevelFrame, ride, "2_Game")->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
