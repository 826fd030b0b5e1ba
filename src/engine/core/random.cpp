/*
 * Turns a 64-bit counter into scrambled bits and scales them into integer ranges.
 */
#include "engine/core/random.h"

#include "engine/core/slot.h"

namespace engine {

uint64_t RandomStream::Bits() {
  uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int RandomStream::Integer(int min, int end) {
  // Widened first, as `end - min` can exceed an int.
  return end <= min ? min : int(min + int64_t(Bits() % uint64_t(int64_t(end) - min)));
}

RandomStream& Random() { return Slot<RandomStream>(); }

}  // namespace engine
