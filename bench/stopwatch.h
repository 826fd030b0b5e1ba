/*
 * Times one call of any callable on the steady clock, in seconds.
 */
#pragma once

#include <chrono>

namespace bench {

template <class Action>
double SecondsOf(Action&& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
