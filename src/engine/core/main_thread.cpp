/*
 * Gathers callbacks from many threads under a mutex and runs them later in the order they were
 * added.
 */
#include "engine/core/main_thread.h"

#include "engine/core/log.h"
#include "engine/core/slot.h"

namespace engine {

void MainThreadQueue::Add(std::function<void()> action) {
  const std::lock_guard lock(_mutex);
  _actions.push_back(std::move(action));
}

void MainThreadQueue::RunAll() {
  std::vector<std::function<void()>> actions;
  {
    // Held for the swap alone: an action that calls Add would otherwise deadlock.
    const std::lock_guard lock(_mutex);
    actions.swap(_actions);
  }
  for (const auto& action : actions) Guarded("the main-thread queue", action);
}

void RunOnMainThread(std::function<void()> action) { Slot<MainThreadQueue>().Add(std::move(action)); }

}  // namespace engine
