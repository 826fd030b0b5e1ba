#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace engine {

/// A value over time that passes smoothly through its keys and never overshoots them. Outside them it stands still.
class Curve {
 public:
  struct Key {
    float time;
    float value;
  };

  /// A key that is no finite number, or not later than the last, is dropped.
  void AddKey(float time, float value);
  const std::vector<Key>& Keys() const { return _keys; }
  /// Between keys that differ by more than this, the value jumps instead of travelling.
  void SetJumpThreshold(float difference) { _jumpThreshold = difference; }

  /// There must be a key.
  float Evaluate(float time) const;

 private:
  float SlopeAt(std::size_t index) const;

  std::vector<Key> _keys;
  float _jumpThreshold = std::numeric_limits<float>::infinity();
};

}  // namespace engine
