#pragma once

#include "framework/components.h"
#include "support/scene_test.h"

namespace test {

/// A run of the engine that also knows the framework's components.
struct FrameworkRun : engine::Runtime {
  explicit FrameworkRun(const engine::RunOptions& options) : Runtime(options) {
    framework::RegisterComponents(engine::Slot<engine::ComponentTypes>());
  }
};

using FrameworkTest = RunTest<FrameworkRun>;

}  // namespace test
