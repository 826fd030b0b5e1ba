#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace engine {

/// A small generator (SplitMix64) that gives the same numbers on every platform.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

  void Seed(uint64_t seed) { _state = seed; }
  uint64_t Bits();
  /// In [0, 1).
  float Value() { return float(Bits() >> 40) / float(1 << 24); }
  /// Between `min` and `max`.
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// A point in a box of that size about the origin; x is drawn first.
  glm::vec2 InBox(glm::vec2 size) { return {Range(-size.x, size.x) / 2, Range(-size.y, size.y) / 2}; }
  /// In [min, end); `min` when that is empty.
  int Integer(int min, int end);

  /// One element of a list that must not be empty.
  template <class List>
  decltype(auto) Pick(List& list) {
    if (std::empty(list)) throw std::out_of_range("Nothing to pick from");
    return list[Integer(0, int(std::size(list)))];
  }
  template <class List>
  void Shuffle(List& list) {
    for (int last = int(std::size(list)) - 1; last > 0; --last) std::swap(list[last], list[Integer(0, last + 1)]);
  }

 private:
  uint64_t _state;
};

/// The run's generator.
RandomStream& Random();

}  // namespace engine
