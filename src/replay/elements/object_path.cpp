/*
 * Builds a node's path by climbing its parents and leaving out the top-most one: under Root, a
 * Wheel in a Car gives "Car/Wheel".
 */
#include "replay/elements/object_path.h"

#include "engine/scene/node.h"

namespace replay {

std::string GetObjectPath(const engine::Node& node) {
  const engine::Node* parent = node.Parent();
  // A node without a parent has nothing to leave out and gives its own name.
  return parent && parent->Parent() ? GetObjectPath(*parent) + "/" + node.Name() : node.Name();
}

}  // namespace replay
