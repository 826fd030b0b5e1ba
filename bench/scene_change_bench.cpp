/*
 * Measures the stalls that a player would notice with a hundred stored levels and replays: the
 * scan of those files, the change to each main scene, and the opening of the menu's lists. The
 * scans are timed by the library as averages. The other two time each frame themselves and report
 * only the longest as the iteration's time.
 */
#include <benchmark/benchmark.h>

#include "app/game_run.h"
#include "data/records/custom_levels_manager.h"
#include "data/records/replay_files.h"
#include "data/registry/app.h"
#include "data/registry/rescan.h"
#include "engine/core/stopwatch.h"
#include "engine/storage/temporary_folder.h"
#include "framework/loading/loading.h"
#include "pilot/ride.h"

namespace {

constexpr int kFilesOfEachKind = 100;

void FillHome() {
  data::CustomLevel level;
  level.Image = data::CustomLevel::Png(30'000);
  level.LevelItemsInfo.resize(50, {"Block"});
  const data::DismountData record("Simple", "Saws", 0, "Bike", {}, 1000);
  for (int file = 0; file < kFilesOfEachKind; ++file) {
    level.Name = "Number " + std::to_string(file);
    data::CustomLevelsManager::SaveLevel(level);
    data::ReplayFiles::SaveReplay(level.Name, data::Replay(), &record);
  }
}

// Empties both lists in memory. Replays go one at a time from the back, through the registry's own
// removal, until none is left.
void ForgetListedFiles() {
  data::App::CustomLevels().clear();
  while (!data::App::ReplaysData().empty()) data::App::RemoveReplayData(data::App::ReplaysData().back().first);
}

/// What a well-filled home adds to the first scene load, and to each later one.
void Rescan(benchmark::State& state, bool isFirst) {
  const engine::TemporaryFolder home;
  const app::GameRun run({.home = home.Path(), .echo = engine::LogEcho::Nothing});
  FillHome();
  data::RescanStoredFiles();
  for (auto _ : state) {
    // This is inside the timed loop, so the first kind includes the cost of emptying the lists.
    if (isFirst) ForgetListedFiles();
    data::RescanStoredFiles();
  }
}
BENCHMARK_CAPTURE(Rescan, First, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rescan, Later, false)->Unit(benchmark::kMillisecond);

/// The longest frame of a change to `scene`, drawing aside, the first time in a run and with a well-filled home.
void SceneChange(benchmark::State& state, const char* scene) {
  for (auto _ : state) {
    // A new pilot for each iteration, so that no scene loaded by the last one is still there to
    // shorten the change.
    pilot::Pilot game(pilot::AtTheStart({.echoLog = false}, {.level = "Simple Stairs", .vehicle = "Shop Cart"}));
    pilot::Ride(game, {});
    FillHome();
    // Selects the last level, not the one just ridden. The list of levels must not be empty.
    data::App::SetCurrentLevelName(data::App::Levels().back().name);
    // The call itself is the first candidate, then each of the 120 frames after it: a call of 12
    // ms followed by frames of 5, 40 and 8 ms gives 40.
    double longest = engine::SecondsOf([scene] { framework::Loading::Load(scene); });
    for (int frame = 0; frame < 120; ++frame) longest = std::max(longest, engine::SecondsOf([&] { game.Frames(1); }));
    state.SetIterationTime(longest);
  }
}
// Manual time makes the library report what `SetIterationTime` was given, so the ride and the
// filling of the home do not count.
BENCHMARK_CAPTURE(SceneChange, Menu, "1_Menu")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneChange, Game, "2_Game")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneChange, Replay, "3_Replay")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneChange, Editor, "4_LevelEditor")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

/// The longest frame of opening one of the menu's lists, drawing aside, with a well-filled home.
void OpenList(benchmark::State& state, const char* button) {
  for (auto _ : state) {
    pilot::Pilot game({.scene = "0_Start", .echoLog = false, .prepare = FillHome});
    // The tap comes before the first timed frame, so any frames that it runs itself are not among
    // the 60 compared.
    game.Tap(button);
    double longest = 0;
    for (int frame = 0; frame < 60; ++frame) longest = std::max(longest, engine::SecondsOf([&] { game.Frames(1); }));
    state.SetIterationTime(longest);
  }
}
BENCHMARK_CAPTURE(OpenList, Levels, "playButton")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenList, Replays, "replaysButton")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenList, Custom, "editorButton")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
