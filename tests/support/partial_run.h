#pragma once

#include <string_view>
#include <vector>

#include "engine/core/slot.h"
#include "engine/runtime/runtime.h"
#include "support/scene_test.h"

namespace test {

/// A run of only the services that a test names, started in the order of their list, without a frame.
class PartialRun {
 public:
  PartialRun(const std::vector<std::string_view>& services, const engine::RunOptions& options = TestOptions(),
             const engine::Services& list = engine::EngineServices()) {
    engine::StartServices(list, options, services);
  }

 private:
  engine::SlotTable _slots;
};

}  // namespace test
