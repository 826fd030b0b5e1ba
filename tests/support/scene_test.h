#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string_view>

#include "engine/assets/template.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component_types.h"
#include "support/captured_log.h"

namespace test {

inline constexpr double kFrame = 1.0 / 60;

/// Quiet, with a simulated clock, and without a home folder.
engine::RunOptions TestOptions();
/// Makes the assets in tests/assets reachable in the running run.
void AddTestAssets();
/// Wakes a tree that is written as a template is.
engine::Node& Spawn(std::string_view json, engine::Node* parent = nullptr);

/// A test inside a run of the engine (`engine::Runtime`) or of the whole game (`app::GameRun`). It fails if an
/// exception was caught, unless it says how many it expects.
template <class RunType>
class RunTest : public testing::Test {
 protected:
  RunTest() { Restart(); }
  ~RunTest() override { ExpectNoStrayExceptions(); }

  /// Ends the run and begins another.
  void Restart(const engine::RunOptions& options = TestOptions()) {
    if (log) ExpectNoStrayExceptions();
    run.reset();
    run.emplace(options);
    log.emplace();
    AddTestAssets();
  }
  template <class... T>
  static void Register() {
    engine::Slot<engine::ComponentTypes>().Add<T...>();
  }
  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) run->Frame(kFrame);
  }
  /// Real seconds.
  void Wait(double seconds) { Frames(int(seconds / kFrame + 0.5)); }
  /// Runs frames until the condition holds, for at most `patience` real seconds. False if it never did.
  bool Within(double patience, const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
      if (frame * kFrame >= patience) return false;
      Frames(1);
    }
    return true;
  }

  std::optional<RunType> run;
  std::optional<CapturedLog> log;
  int expectedExceptions = 0;

 private:
  void ExpectNoStrayExceptions() const { log->ExpectExceptions(expectedExceptions); }
};

using SceneTest = RunTest<engine::Runtime>;

}  // namespace test
