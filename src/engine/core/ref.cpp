/*
 * Issues pairs of index and generation that tell whether an object lives.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace engine {

Lifetime Lifetime::Begin() {
  if (_freeIndices.empty()) {
    _freeIndices.push_back(uint32_t(_generations.size()));
    _generations.push_back(0);
  }
  Lifetime lifetime;
  lifetime._index = _freeIndices.back();
  lifetime._generation = _generations[lifetime._index];
  _freeIndices.pop_back();
  return lifetime;
}

void Lifetime::End() const {
  // A second call must do nothing, or the index would be freed twice.
  if (!IsAlive()) return;
  // Outdates old handles before the index is reused.
  ++_generations[_index];
  _freeIndices.push_back(_index);
}

void ThrowNullRef() { throw std::logic_error("Followed a reference to an object that does not exist"); }

}  // namespace engine
