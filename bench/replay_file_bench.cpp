/*
 * Times the writing and the reading of one large replay file as separate benchmarks. The fixture
 * builds the replay and a temporary folder before each run and drops the folder after it, so
 * neither is part of the timed loop.
 */
#include <benchmark/benchmark.h>

#include "data/records/replay.h"
#include "engine/core/slot.h"
#include "engine/storage/temporary_folder.h"
#include "framework/nrbf/nrbf.h"

namespace {

namespace nrbf = framework::nrbf;

/// A minute of a crowded ride, 10.5 MB on disk. The budget is 100 ms to write it and 100 ms to read it.
data::Replay LongReplay() {
  constexpr int kCurves = 600;
  constexpr int kKeys = 900;
  data::Replay replay;
  for (int curve = 0; curve < kCurves; ++curve) {
    replay.Curves.emplace_back("Level/spawned" + std::to_string(curve), "Engine.Transform", "localPosition.x",
                               [curve] { return float(curve); });
    // Fifteen keys a second: the last of the 900 is at 899 / 15 = 59.9 seconds.
    for (int key = 0; key < kKeys; ++key) replay.Curves.back().AddKey(float(key) / 15);
  }
  return replay;
}

struct ReplayFile : benchmark::Fixture {
  void SetUp(benchmark::State&) override {
    // The fixture object is made at registration, so the optional puts off making the folder until
    // a run begins.
    folder.emplace();
    path = folder->Path() / "long.rpl";
    replay = LongReplay();
  }
  void TearDown(benchmark::State& state) override {
    state.counters["MB"] = double(nrbf::Encode(replay).size()) / 1e6;
    folder.reset();
  }

  std::optional<engine::TemporaryFolder> folder;
  std::filesystem::path path;
  data::Replay replay;
};

BENCHMARK_DEFINE_F(ReplayFile, Write)(benchmark::State& state) {
  const engine::SlotTable run;
  for (auto _ : state) nrbf::WriteFile(path, replay);
}
BENCHMARK_REGISTER_F(ReplayFile, Write)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_DEFINE_F(ReplayFile, Read)(benchmark::State& state) {
  const engine::SlotTable run;
  // Each run starts with an empty folder, so the file has to be written before the loop can read
  // it.
  nrbf::WriteFile(path, replay);
  for (auto _ : state) benchmark::DoNotOptimize(nrbf::ReadFile<data::Replay>(path));
}
BENCHMARK_REGISTER_F(ReplayFile, Read)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
