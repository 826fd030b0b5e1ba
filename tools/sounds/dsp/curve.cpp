/*
 * Makes curves as functions that own copies of their parameters and depend on the time alone, so
 * they can be read in any order.
 */
#include "sounds/dsp/curve.h"

#include <algorithm>
#include <cmath>

#include "sounds/dsp/signal.h"

namespace sounds {

Curve Strike(double attack, double decay) {
  // With an `attack` of 0, times from 0 on take the second branch, so nothing is divided by zero.
  return [=](double t) { return t < attack ? t / attack : std::exp((attack - t) / decay); };
}

Curve Glide(double from, double to, double seconds) {
  return [=](double t) { return to + (from - to) * std::exp(-t / seconds); };
}

Curve Through(std::vector<std::pair<double, double>> points) {
  return [points = std::move(points)](double t) {
    // Needs at least one point, sorted by time. Before the first point, its value holds.
    const auto next = std::ranges::find_if(points, [t](const auto& point) { return point.first > t; });
    if (next == points.begin()) return next->second;
    const auto last = next - 1;
    if (next == points.end()) return last->second;
    const double share = (t - last->first) / (next->first - last->first);
    // From (0, 0) to (2, 10), a time of 0.5 is a share of 0.25, which eases to 0.156 and gives
    // 1.56.
    return std::lerp(last->second, next->second, share * share * (3 - 2 * share));
  };
}

Curve Wobble(double centre, double depth, double hertz) {
  return [=](double t) { return centre * (1 + depth * std::sin(kTau * hertz * t)); };
}

}  // namespace sounds
