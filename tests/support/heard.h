#pragma once

#include <vector>

namespace test {

/// A stretch of a loopback device's mix, and what a listener would say of it.
struct Heard {
  std::vector<float> left, right;

  void Append(const std::vector<float>& interleaved);
  /// Root mean square of the left or the right channel, and of both.
  float Left() const;
  float Right() const;
  float Loudness() const;
  float Peak() const;
  /// The pitch of a pure tone.
  float Hertz() const;
  /// The largest step from one sample to the next.
  float SteepestStep() const;
};

}  // namespace test
