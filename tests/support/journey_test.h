#pragma once

#include <sstream>

#include "engine/assets/resources.h"
#include "pilot/script.h"
#include "support/pilot_test.h"

namespace test {

/// The device that a journey is made on.
struct Device {
  std::string language;
  glm::ivec2 size;
};
inline void PrintTo(const Device& device, std::ostream* out) {
  *out << device.language << "_" << device.size.x << "x" << device.size.y;
}

/// Each language on each shape of screen.
inline std::vector<Device> EveryDevice() {
  std::vector<Device> devices;
  for (const char* language : {"en", "ru"}) {
    for (const glm::ivec2 size : kScreenShapes) devices.push_back({language, size});
  }
  return devices;
}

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
