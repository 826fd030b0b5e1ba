#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

namespace sounds {

/// A value that changes with time, in seconds: a gain, a pitch, a filter's frequency. A plain number is a curve too.
class Curve {
 public:
  Curve(double constant) : _at([constant](double) { return constant; }) {}
  template <std::invocable<double> Function>
  requires(!std::same_as<Function, Curve>) Curve(Function function) : _at(std::move(function)) {}

  double operator()(double seconds) const { return _at(seconds); }

 private:
  std::function<double(double)> _at;
};

/// Rises to 1 in `attack` seconds, then falls by a factor of e every `decay` seconds.
Curve Strike(double attack, double decay);
/// Closes in on `to`, by a factor of e every `seconds`.
Curve Glide(double from, double to, double seconds);
/// Eases from one (time, value) point to the next, and holds the last value.
Curve Through(std::vector<std::pair<double, double>> points);
/// Swings around `centre` by the share `depth` of it.
Curve Wobble(double centre, double depth, double hertz);

}  // namespace sounds
