#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "app/game_run.h"
#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/render/draw_stats.h"
#include "engine/runtime/application.h"
#include "engine/runtime/window.h"
#include "engine/scene/scenes.h"
#include "gameplay/ride/game.h"
#include "pilot/pilot.h"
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

double BusySeconds(int who) {
  const rusage usage = Usage(who);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double PeakMegabytes() { return double(Usage(RUSAGE_SELF).ru_maxrss) / 1024; }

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
      const auto report = [&state, frames = Time::FrameCount(), start = Time::RealTime(),
                           busy = BusySeconds(RUSAGE_THREAD), allBusy = BusySeconds(RUSAGE_SELF)] {
        const double seconds = Time::RealTime() - start;
        state.counters = {{"fps", double(Time::FrameCount() - frames) / seconds},
                          {"main_thread_busy", (BusySeconds(RUSAGE_THREAD) - busy) / seconds},
                          {"cores_busy", (BusySeconds(RUSAGE_SELF) - allBusy) / seconds},
                          {"peak_mb", PeakMegabytes()}};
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

constexpr double kSmooth = 1.0 / 30;  ///< Seconds: a frame that takes longer is seen to stutter.
constexpr double kSwitchBudget = 0.05;

/// A frame as the window showed it.
struct Shown {
  double at;           ///< Seconds of the steady clock.
  bool switchedScene;  ///< At its end, so that the next frame is the new scene's first.
  bool drawn;          ///< Not the frame shown before it again.
  int stage;
};

/// One leg of the tour, and what it cost while its screen stood still (or, in the ride, went on).
struct Stage {
  std::string name;
  double stillSeconds = 0;
  double processorSeconds = 0;  ///< Of every thread, the graphics driver's among them.
};

/// Drives the real window through every screen of the game, and keeps the moment at which each frame was shown.
class Tour {
 public:
  Tour() : _game({.echoLog = false, .window = true, .afterFrame = [this] { Record(); }}) {}

  void Run() {
    Leg("start", [&] { _game.UntilScene("1_Menu"); });
    Leg("menu", [&] { Still(3); });
    Leg("level list", [&] {
      _game.Tap("playButton");
      Still(3);
      const glm::vec2 list = _game.Reach("Simple Stairs");
      _game.Drag(list, list - glm::vec2(600, 0));
      _game.Drag(list - glm::vec2(600, 0), list);
      _game.Tap("backButton");
    });
    for (const auto& [button, screen] : {std::pair{"replaysButton", "replays"},
                                         {"editorButton", "custom levels"},
                                         {"customizationButton", "colours"},
                                         {"statisticsButton", "statistics"}}) {
      Leg(screen, [&] {
        _game.Tap(button);
        Still(2);
        _game.Tap("backButton");
      });
    }
    Leg("options", [&] {
      _game.Tap("optionsButton");
      Still(2);
      _game.Tap("optionsButton");
    });
    Leg("editor", [&] {
      _game.Tap("editorButton");
      _game.Tap("newCustomlevelButton");
      _game.Type("Tour");
      _game.Tap("okButton");
      _game.UntilScene("4_LevelEditor");
      _game.Tap("BLOCK");
      Still(3);
      _game.Tap("levelEditorOptionsButton");
      _game.Tap("exitButton");
      _game.Tap("okButton");
      _game.UntilScene("1_Menu");
    });
    Leg("before the ride", [&] {
      _game.Tap("playButton");
      _game.Tap("Simple Stairs");
      _game.UntilScene("2_Game");
      Still(2);
    });
    Leg("ride", [&] {
      _game.Hold(0.45, "playButton");
      Still(4);
    });
    Leg("end screen", [&] {
      _game.Tap("scaleCoinNoThanksButton");
      _game.Reach("replayButton");
      Still(2);
    });
    Leg("replay", [&] {
      _game.Tap("replayButton");
      _game.UntilScene("3_Replay");
      _game.Tap("playButton");
      Still(3);
      _game.Tap("saveButton");
      _game.Wait(0.5);
      _game.Type("Tour");
      _game.Tap("okButton");
      _game.Wait(1);
      _game.Tap("exitButton");
      _game.UntilScene("2_Game");
      _game.Wait(1);
    });
    _game.Quit();
  }

  /// Frames over budget; the longest of the two that follow a scene switch is that switch's, and has a budget of its
  /// own.
  void Report(benchmark::State& state) const {
    std::vector<bool> isSwitch(_frames.size());
    for (std::size_t frame = 1; frame + 2 < _frames.size(); ++frame) {
      if (!_frames[frame].switchedScene) continue;
      isSwitch[Interval(frame + 1) >= Interval(frame + 2) ? frame + 1 : frame + 2] = true;
    }
    struct Totals {
      int frames = 0, drawn = 0, slow = 0;
      double longest = 0, longestSwitch = 0;
    };
    std::vector<Totals> stages(_stages.size());
    Totals all;
    for (std::size_t frame = 1; frame < _frames.size(); ++frame) {
      const double interval = Interval(frame);
      for (Totals* totals : {&all, &stages[std::size_t(_frames[frame].stage)]}) {
        ++totals->frames;
        totals->drawn += _frames[frame].drawn;
        double& longest = isSwitch[frame] ? totals->longestSwitch : totals->longest;
        longest = std::max(longest, interval);
        totals->slow += !isSwitch[frame] && interval > kSmooth;
      }
    }
    fmt::print(stderr, "{:<22}{:>8}{:>8}{:>10}{:>14}{:>16}{:>12}\n", "", "frames", "drawn", "over 33", "longest ms",
               "its switch ms", "cores busy");
    for (std::size_t stage = 0; stage < _stages.size(); ++stage) {
      const Stage& leg = _stages[stage];
      const Totals& totals = stages[stage];
      fmt::print(stderr, "{:<22}{:>8}{:>8}{:>10}{:>14.1f}{:>16.1f}{:>12}\n", leg.name, totals.frames, totals.drawn,
                 totals.slow, totals.longest * 1e3, totals.longestSwitch * 1e3,
                 leg.stillSeconds > 0 ? fmt::format("{:.2f}", leg.processorSeconds / leg.stillSeconds) : "");
      if (leg.stillSeconds > 0) state.counters["busy_" + Counter(leg.name)] = leg.processorSeconds / leg.stillSeconds;
    }
    const auto delayedSyncs = SlowSyncCounter("SlowSyncCount");
    const auto syncDelay = SlowSyncCounter("SlowSyncMilliseconds");
    state.counters["frames"] = all.frames;
    state.counters["over_33ms"] = all.slow;
    state.counters["longest_ms"] = all.longest * 1e3;
    state.counters["longest_switch_ms"] = all.longestSwitch * 1e3;
    state.counters["peak_mb"] = PeakMegabytes();
    state.counters["atlas_side"] = engine::LastDrawStats().atlasSide;
    state.counters["sync_ms"] = syncDelay ? syncDelay() : 0;
    state.counters["syncs"] = delayedSyncs ? delayedSyncs() : 0;
    state.counters["syncs_in_frames"] = _mainThreadSyncs.back() - _mainThreadSyncs.front();
  }

 private:
  static std::string Counter(std::string name) {
    std::ranges::replace(name, ' ', '_');
    return name;
  }

  /// One of those that the slow_sync library adds, or none without it.
  static int (*SlowSyncCounter(const char* name))() { return reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, name)); }

  double Interval(std::size_t frame) const { return _frames[frame].at - _frames[frame - 1].at; }

  template <class Action>
  void Leg(std::string name, const Action& action) {
    _stages.push_back({.name = std::move(name)});
    action();
  }

  /// Once what opened the screen has come to rest, for how long.
  void Still(double seconds) {
    constexpr double kSettling = 1.5;  ///< Longer than a screen's way in, and the loading overlay's way out.
    _game.Wait(kSettling);
    const double processor = BusySeconds(RUSAGE_SELF);
    const auto start = std::chrono::steady_clock::now();
    _game.Wait(seconds);
    _stages.back().stillSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    _stages.back().processorSeconds += BusySeconds(RUSAGE_SELF) - processor;
  }

  void Record() {
    const std::string& scene = engine::Scenes::ActiveName();
    const engine::DrawStats stats = engine::LastDrawStats();
    _frames.push_back({stats.lastShown, scene != _scene, stats.drawCalls > 0, std::max(0, int(_stages.size()) - 1)});
    _scene = scene;
    static const auto mainThreadSyncs = SlowSyncCounter("SlowSyncsOnMainThread");
    _mainThreadSyncs.push_back(mainThreadSyncs ? mainThreadSyncs() : 0);
  }

  std::vector<Stage> _stages;
  std::vector<Shown> _frames;
  std::vector<int> _mainThreadSyncs;  ///< Those of the main thread by the end of each frame, with slow_sync.
  std::string _scene;
  pilot::Pilot _game;
};

/// Every screen in the real window, with each frame timed as the player sees it: drawing and presenting included.
/// With LD_PRELOAD naming the slow_sync library, every sync of a file takes as long as a phone's flash can.
void WindowTour(benchmark::State& state) try {
  for (auto _ : state) {
    Tour tour;
    tour.Run();
    tour.Report(state);
  }
} catch (const engine::NoDisplayError& error) {
  state.SkipWithError(error.what());
}
BENCHMARK(WindowTour)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
