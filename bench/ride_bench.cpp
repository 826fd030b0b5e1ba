/*
 * Measures rides without a window: the cost of a physics step, of a frame with its draw calls, of
 * whole piloted rides, of crowded custom levels, and the memory held after many restarts. Most
 * drive a pilot frame by frame and change the time scale where a frame has to hold a known number
 * of steps. Results go out mainly as counters, since the time of an iteration also includes the
 * setup.
 */
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <numeric>

#include "data/records/custom_level.h"
#include "data/registry/app.h"
#include "engine/core/stopwatch.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/capture.h"
#include "engine/render/device/batch.h"
#include "engine/render/draw_stats.h"
#include "engine/render/drawing.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "gameplay/ride/game.h"
#include "pilot/ride.h"
#include "rides.h"

namespace {

using bench::kHeaviestRide;
using engine::Physics;
using engine::Time;
using gameplay::Game;
using gameplay::RidePhase;

const pilot::Options kQuiet{.echoLog = false};
const pilot::RidePlan kFirstRide{.level = "Simple Stairs", .vehicle = "Shop Cart"};

void LaunchRide(pilot::Pilot& game) {
  game.Wait(0.5);
  Game::Instanse()->StartSimulation(1);
}

// The limit of 120 seconds ends the loops even if a ride never settles.
bool IsRiding() { return Game::Instanse()->Phase() != RidePhase::Settled && Time::RealTime() < 120; }

/// With ten steps to a frame, nearly all of a frame's time is that of its steps.
void PhysicsStep(benchmark::State& state) {
  constexpr float kStepsPerFrame = 10;
  for (auto _ : state) {
    pilot::Pilot game(pilot::AtTheStart(kQuiet, kHeaviestRide));
    LaunchRide(game);
    Game::Instanse()->Stage().Doll()->IsUseSlowMo = false;
    // Makes one frame advance the game by exactly ten fixed steps. With a step of 0.02 s and a
    // frame of 1/60 s, say, the scale would be 10 * 0.02 * 60 = 12. Slow motion is off because it
    // would change this.
    Time::SetScale(kStepsPerFrame * Time::kFixedDeltaTime / float(pilot::Pilot::kFrameTime));
    // The solver's clock runs on from what came before, so only the difference belongs to this
    // ride.
    const double solverBefore = Physics::SolverSeconds();
    double seconds = 0;
    double steps = 0;
    for (; IsRiding(); steps += kStepsPerFrame) seconds += engine::SecondsOf([&] { game.Frames(1); });
    const double solver = Physics::SolverSeconds() - solverBefore;
    // The ratio is the time of whole frames over that of the solver: 1.5 means that everything
    // else costs half as much again as the solver.
    state.counters = {
        {"step_us", seconds / steps * 1e6}, {"solver_us", solver / steps * 1e6}, {"ratio", seconds / solver}};
  }
}
BENCHMARK(PhysicsStep)->Unit(benchmark::kMillisecond)->Iterations(1);

// Takes a copy, so that sorting leaves the caller's order alone. The list must not be empty. Of
// 200 values it picks index 198; of 100 or fewer, the largest.
double Percentile99(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() * 99 / 100];
}

/// The processor time of the calling thread: unlike the real clock, it leaves out what the thread waited for a core.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

/// The real and the processor time that some work took.
struct Spent {
  // Both sums grow with each `Add`, so that one frame can be timed in several pieces.
  double seconds = 0;
  double processorSeconds = 0;

  template <class Action>
  void Add(const Action& action) {
    const double processor = ThreadSeconds();
    seconds += engine::SecondsOf(action);
    processorSeconds += ThreadSeconds() - processor;
  }
};

/// A frame and the making of its draw calls, without and with the time that the graphics driver takes to accept them;
/// on the real clock, and in the processor time of the thread.
void FrameWork(benchmark::State& state) {
  for (auto _ : state) {
    pilot::Pilot game(pilot::AtTheStart(kQuiet, kHeaviestRide));
    game.Shot();
    LaunchRide(game);
    std::vector<double> own;
    std::vector<double> ownProcessor;
    std::vector<double> withDriver;
    int drawCalls = 0;
    int rasterized = 0;
    while (IsRiding()) {
      Spent frame;
      frame.Add([&] { game.Frames(1); });
      // The timer runs inside the callback, so what the capture does before and after it is left
      // out.
      engine::Capture(engine::Screen::Size(), [&](engine::Painter& painter) {
        frame.Add([&] {
          engine::Drawing::DrawScreen(painter);
          painter.Output().End();
        });
      });
      const engine::DrawStats stats = engine::LastDrawStats();
      // The driver's share is taken off both clocks: a frame of 6 ms with 2 ms in the driver
      // counts as 4 ms here and as 6 ms in `withDriver`.
      own.push_back((frame.seconds - stats.driverSeconds) * 1e3);
      ownProcessor.push_back((frame.processorSeconds - stats.driverSeconds) * 1e3);
      withDriver.push_back(frame.seconds * 1e3);
      // Draw calls are kept as the peak of any one frame, images made as the sum over the ride.
      drawCalls = std::max(drawCalls, stats.drawCalls);
      rasterized += stats.rasterized;
    }
    state.counters = {{"mean_ms", std::reduce(own.begin(), own.end()) / double(own.size())},
                      {"p99_ms", Percentile99(own)},
                      {"p99_processor_ms", Percentile99(ownProcessor)},
                      {"p99_with_driver_ms", Percentile99(withDriver)},
                      {"draw_calls", drawCalls},
                      {"images_made", rasterized}};
  }
}
BENCHMARK(FrameWork)->Unit(benchmark::kMillisecond)->Iterations(1);

/// Launch and quit included.
void PilotRide(benchmark::State& state, const pilot::RidePlan& plan) {
  double simulated = 0;
  for (auto _ : state) simulated += pilot::Ride(kQuiet, plan).Get("seconds").AsNumber();
  // As a rate, the sum is divided by the elapsed time, which `UseRealTime` makes the real one: 30
  // simulated seconds in 2 real ones give 15.
  state.counters["times_real_time"] = {simulated, benchmark::Counter::kIsRate};
}
BENCHMARK_CAPTURE(PilotRide, First, kFirstRide)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PilotRide, Heaviest, kHeaviestRide)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Rows of every kind of moving item, clear of each other and of the start.
std::shared_ptr<data::CustomLevel> LevelOf(int count) {
  constexpr const char* kKinds[] = {"Block", "Ball", "Fan", "Piston", "Pendulum"};
  auto level = std::make_shared<data::CustomLevel>("bench");
  for (int i = 0; i < count; ++i) {
    const int row = i / 20;
    // Twenty to a row, 18 apart: item 47 is in column 7 of row 2, at x = 30 + 7 * 18 = 156 and y =
    // 20 + 2 * 18 = 56.
    const glm::vec3 place(30 + i % 20 * 18, 20 + row * 18, 0);
    level->LevelItemsInfo.push_back(
        {.Name = kKinds[i % 5], .Position = place, .Scale = {3, 3, 1}, .IsKinematic = true});
  }
  return level;
}

void CustomLevelStep(benchmark::State& state) {
  pilot::Options options = kQuiet;
  options.scene = "2_Game";
  options.prepare = [&] { data::App::CustomLevel() = LevelOf(int(state.range(0))); };
  pilot::Pilot game(options);
  LaunchRide(game);
  // One step to a frame, which slow motion would change.
  Game::Instanse()->Stage().Doll()->IsUseSlowMo = false;
  Time::SetScale(Time::kFixedDeltaTime / float(pilot::Pilot::kFrameTime));
  const double start = Time::Now();
  for (auto _ : state) game.Frames(1);
  // Shows whether the time scale held: the game time that passed, counted in fixed steps, comes to
  // about 1 for each frame.
  state.counters["steps_per_frame"] = (Time::Now() - start) / Time::kFixedDeltaTime / double(state.iterations());
  state.SetComplexityN(state.range(0));
}
// The fixed count of 200 frames has every size measured over the same stretch of the ride, and
// `Complexity` fits a growth curve to the five sizes.
BENCHMARK(CustomLevelStep)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

double ResidentMegabytes() {
  double pages = 0;
  // The second field is the resident size; reading twice into the same variable drops the first,
  // the total size. With pages of 4096 bytes, 256000 of them make 1000 MB.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void MemoryOverRestarts(benchmark::State& state) {
  for (auto _ : state) {
    pilot::Pilot game(pilot::AtTheStart(kQuiet, kHeaviestRide));
    const auto restart = [&game](int times) {
      for (int time = 0; time < times; ++time) {
        LaunchRide(game);
        game.Wait(3);
        game.Shot();
        engine::Scenes::Load("2_Game");
      }
      return ResidentMegabytes();
    };
    const double warm = restart(20);
    const double later = restart(200);
    // The restarts add up in one process: 20, then 200 more, then 780 more make 1000. A braced
    // list is evaluated from left to right, and the first two figures are already taken, so the
    // last run cannot affect them.
    state.counters = {{"after_20_mb", warm}, {"after_220_mb", later}, {"after_1000_mb", restart(780)}};
  }
}
BENCHMARK(MemoryOverRestarts)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
