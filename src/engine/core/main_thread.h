#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Work handed to the main thread, run in order at the start of the next frame.
class MainThreadQueue {
 public:
  void Add(std::function<void()> action);
  /// What the actions themselves add waits for the next call.
  void RunAll();

 private:
  std::mutex _mutex;
  std::vector<std::function<void()>> _actions;
};

/// May be called from any thread. Wrap the action in `WhileAlive` if it uses an object that can go.
void RunOnMainThread(std::function<void()> action);

}  // namespace engine
