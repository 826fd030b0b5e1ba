#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "app/game_run.h"
#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/runtime/application.h"
#include "engine/runtime/window.h"
#include "gameplay/ride/game.h"
#include "pilot/ride.h"
#include "rides.h"

namespace {

using engine::Time;

constexpr float kWarmUp = 1;
constexpr float kMeasured = 12;

rusage Usage(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return usage;
}

double BusySeconds() {
  const rusage usage = Usage(RUSAGE_THREAD);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

/// Needs a display. Peak memory is the process's, so each of these wants a process of its own.
void RealWindow(benchmark::State& state, bool withRide) try {
  for (auto _ : state) {
    app::GameRun game({.audio = withRide ? engine::AudioOutput::Loopback : engine::AudioOutput::None,
                       .echo = engine::LogEcho::Nothing});
    engine::Window window(game, {.title = "Benchmark", .icon = withRide ? "UI/AppIcon" : ""});
    if (withRide) {
      pilot::AtTheStart({}, bench::kHeaviestRide).prepare();
      game.Launch("2_Game");
    }
    engine::CallAfter(nullptr, kWarmUp, [&] {
      if (withRide) gameplay::Game::Instanse()->StartSimulation(1);
      const auto report = [&state, frames = Time::FrameCount(), start = Time::RealTime(), busy = BusySeconds()] {
        const double seconds = Time::RealTime() - start;
        state.counters = {{"fps", double(Time::FrameCount() - frames) / seconds},
                          {"main_thread_busy", (BusySeconds() - busy) / seconds},
                          {"peak_mb", double(Usage(RUSAGE_SELF).ru_maxrss) / 1024}};
        engine::Application::Quit();
      };
      engine::CallAfter(nullptr, kMeasured, report).Unscaled();
    }).Unscaled();
    window.RunUntilQuit();
  }
} catch (const engine::NoDisplayError& error) {
  state.SkipWithError(error.what());
}
BENCHMARK_CAPTURE(RealWindow, Empty, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(RealWindow, Ride, true)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
