#pragma once

#include "engine/core/ref.h"
#include "engine/core/slot.h"
#include "engine/core/type_table.h"

namespace engine {

/// The run's handles to the one live copy of each kind of manager.
struct Singletons : TypeTable {};

/// This run's handle to the one live `T`. The component enters itself when it wakes; the handle reads null before
/// that and once it has gone.
template <class T>
Ref<T>& Singleton() {
  return Slot<Singletons>().Of<Ref<T>>();
}

/// Enters `component` as the one live `T`. If there is one already, that stays and this one's node is destroyed.
template <class T>
bool ClaimSingleton(T& component) {
  Ref<T>& live = Singleton<T>();
  if (!live) live = &component;
  if (live != &component) component.GetNode().Destroy();
  return live == &component;
}

}  // namespace engine
