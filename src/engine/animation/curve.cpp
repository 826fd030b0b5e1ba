/*
 * Holds keys in rising order of time and interpolates smoothly between them without overshooting.
 * Before the first key and after the last the curve stays level.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Curve::AddKey(float time, float value) {
  // Times must rise strictly, so no span is ever 0 in the divisions below; keys that are late,
  // repeated or not finite are dropped.
  if (std::isfinite(time) && std::isfinite(value) && (_keys.empty() || time > _keys.back().time)) {
    _keys.push_back({time, value});
  }
}

float Curve::Evaluate(float time) const {
  const auto next = size_t(std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin());
  // At least one key is needed here.
  if (next == 0) return _keys.front().value;
  const Key& from = _keys[next - 1];
  if (next == _keys.size()) return from.value;
  const float rise = _keys[next].value - from.value;
  // A rise beyond the threshold holds the old value right up to the next key.
  if (rise == 0 || std::abs(rise) > _jumpThreshold) return from.value;

  const float span = _keys[next].time - from.time;
  const float t = (time - from.time) / span;
  const float s = 1 - t;
  const float value =
      from.value + rise * t * t * (3 - 2 * t) + span * t * s * (SlopeAt(next - 1) * s - SlopeAt(next) * t);
  // Finite keys can still overflow in the arithmetic.
  return std::isfinite(value) ? value : from.value;
}

/// The mean of the slopes on either side, held to what keeps both pieces monotonic (Fritsch and Carlson).
float Curve::SlopeAt(size_t index) const {
  const auto slopeAfter = [this](size_t key) {
    return (_keys[key + 1].value - _keys[key].value) / (_keys[key + 1].time - _keys[key].time);
  };
  // An end key has one neighbour, whose slope serves for both sides. Two keys are needed, which
  // Evaluate ensures.
  const float before = slopeAfter(index == 0 ? 0 : index - 1);
  const float after = slopeAfter(std::min(index, _keys.size() - 2));
  // At a peak, a dip or a level stretch the curve runs flat.
  if (before * after <= 0) return 0;
  // Slopes of 1 and 9 have a mean of 5, which is held to 3.
  const float steepest = 3 * std::min(std::abs(before), std::abs(after));
  return std::clamp((before + after) / 2, -steepest, steepest);
}

}  // namespace engine
