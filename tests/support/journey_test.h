#pragma once

#include <sstream>

#include "engine/assets/resources.h"
#include "pilot/script.h"
#include "support/pilot_test.h"

namespace test {

/// A player's way through the whole game, from the splash on, in each language and at several shapes of screen.
class Journey : public PilotTest, public testing::WithParamInterface<Device> {
 protected:
  Journey() { Install(); }

  /// A first launch, on an empty home.
  void Install() { Launch({.size = GetParam().size, .language = GetParam().language}); }

  /// Follows "tests/journeys/" + `name` + ".pilot"; after each line, every text on the screen must read well.
  void Follow(const std::string& name) {
    std::istringstream script(
        engine::Resources::Read(engine::Resources::SharePath("tests/journeys/" + name + ".pilot")));
    std::ostringstream results;
    for (std::string line; std::getline(script, line);) {
      std::istringstream step(line);
      pilot::RunScript(*game, step, results);
      ExpectEveryTextReads(GetParam().language, name + ": " + line);
    }
  }
};

}  // namespace test
