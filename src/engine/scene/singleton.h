#pragma once

#include "engine/core/ref.h"
#include "engine/core/slot.h"

namespace engine {

/// This run's handle to the one live `T`. The component enters itself when it wakes; the handle reads null before
/// that and once it has gone.
template <class T>
Ref<T>& Singleton() {
  return Slot<Ref<T>>();
}

}  // namespace engine
