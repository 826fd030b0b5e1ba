#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "pilot/pilot.h"
#include "pilot/targets.h"
#include "pilot/texts.h"
#include "support/scene_test.h"

namespace test {

/// A test that plays the game on a temporary home, with tests/assets in reach. It fails if an exception was caught,
/// unless it says how many it expects.
class PilotTest : public testing::Test {
 protected:
  ~PilotTest() override {
    if (log) log->ExpectExceptions(expectedExceptions);
  }

  /// At the splash, unless `options` name a scene.
  pilot::Pilot& Launch(pilot::Options options = {}) {
    options.echoLog = false;
    options.prepare = [this, prepare = std::move(options.prepare)] {
      if (log) log->ExpectExceptions(expectedExceptions);
      log.emplace();
      AddTestAssets();
      if (prepare) prepare();
    };
    return game.emplace(std::move(options));
  }

  std::optional<CapturedLog> log;  ///< Of the current run.
  std::optional<pilot::Pilot> game;
  int expectedExceptions = 0;
};

}  // namespace test
