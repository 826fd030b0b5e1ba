#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// What lies under a point of the screen.
struct Pick {
  /// The top-most widget that takes the pointer or, without one, the nearest collider that has a handler.
  static Pick At(glm::vec2 pixels);

  Node* node = nullptr;
  std::vector<Node*> observers;  ///< Those above it that let the pointer through.
};

/// The running components of `node` that are `PointerHandler`s.
std::vector<Ref<Component>> PointerHandlersOf(const Node* node);
/// The nearest node, at or above `node`, that has any.
Node* NearestPointerTarget(Node* node);

}  // namespace engine
