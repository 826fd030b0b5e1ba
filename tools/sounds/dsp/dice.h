#pragma once

#include <cmath>
#include <random>
#include <string_view>

namespace sounds {

/// Chance that is the same on every machine. Each sound has its own, so adding one leaves the others as they were.
class Dice {
 public:
  explicit Dice(std::string_view name) {
    std::seed_seq seed(name.begin(), name.end());
    _engine.seed(seed);
  }

  /// The standard distributions differ between libraries; the engine itself does not.
  double Between(double low, double high) { return std::lerp(low, high, double(_engine()) / std::mt19937::max()); }
  /// Off `value` by at most the share `spread` of it.
  double Around(double value, double spread) { return value * Between(1 - spread, 1 + spread); }

 private:
  std::mt19937 _engine;
};

}  // namespace sounds
