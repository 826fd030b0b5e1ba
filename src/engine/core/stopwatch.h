#pragma once

#include <chrono>

namespace engine {

/// How long `action` takes on the real clock. For measuring only: nothing in a run may depend on it.
template <class Action>
double SecondsOf(Action&& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace engine
