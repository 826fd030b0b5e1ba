/*
 * Times the scan of the stored levels and replays in a home folder filled with a hundred of each.
 * One benchmark empties the registry's lists before every scan, the other scans with the lists
 * already filled.
 */
#include <benchmark/benchmark.h>

#include "app/game_run.h"
#include "data/records/custom_levels_manager.h"
#include "data/records/replay_files.h"
#include "data/registry/app.h"
#include "data/registry/rescan.h"
#include "engine/storage/temporary_folder.h"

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

void ForgetListedFiles() {
  data::App::CustomLevels().clear();
  while (!data::App::ReplaysData().empty()) data::App::RemoveReplayData(data::App::ReplaysData().back().first);
}

/// What a well-filled home adds to the first scene load, and to each later one.
void Rescan(benchmark::State& state, bool isFirst) {
  // Declared before the run, so that the folder is deleted only after the run has ended.
  const engine::TemporaryFolder home;
  const app::GameRun run({.home = home.Path(), .echoLog = false});
  FillHome();
  // This untimed scan fills the lists, so that even the first timed pass of the later kind finds
  // them full.
  data::RescanStoredFiles();
  for (auto _ : state) {
    if (isFirst) ForgetListedFiles();
    data::RescanStoredFiles();
  }
}
BENCHMARK_CAPTURE(Rescan, First, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rescan, Later, false)->Unit(benchmark::kMillisecond);

}  // namespace
