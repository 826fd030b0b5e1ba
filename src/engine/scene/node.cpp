/*
 * Keeps a node's place in the tree and works out its placement in the world on demand. A change of
 * position, angle, scale or parent marks the cached world placement stale here and below, and the
 * next read rebuilds it from the parent's. Where a component that watches may be at or below the
 * node, the change is also announced down the tree. Creating, moving and destroying go through the
 * `SceneGraph` in its slot, which also refreshes activity.
 */
#include "engine/scene/node.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/slot.h"
#include "engine/core/text.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_graph.h"

namespace engine {

Node::Node(std::string name) : _name(std::move(name)) {}

// Done in the body, before the members go, so that handles read null by the time the components
// and child nodes are destroyed.
Node::~Node() { EndLifetime(); }

Node& Node::Create(std::string name, Node* parent) {
  return Slot<SceneGraph>().Adopt(std::make_unique<Node>(std::move(name)), parent);
}

void Node::Destroy() { Slot<SceneGraph>().DestroyLater(*this); }

std::string Node::BaseName() const { return ReplaceAll(_name, "(Clone)", ""); }

std::string Node::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void Node::SetLayer(std::string layer) {
  _layer = std::move(layer);
  NotifyChanged();
}

void Node::SetActive(bool active) {
  if (active == _isActiveSelf) return;
  _isActiveSelf = active;
  SceneGraph::RefreshActivity(*this);
}

void Node::SetParent(Node* parent, bool keepWorldPlacement) {
  if (parent && parent->IsBelow(*this)) throw std::logic_error(Path() + " cannot be put below itself");
  if (parent == _parent) return;

  const WorldPlacement before = World();
  // Lengths carry no sign, so the local signs are put back: a scale of (-2, 1) below a parent of
  // scale 3 gives (-6, 3), and a new parent of scale 2 then makes it (-3, 1.5).
  const glm::vec2 scale = Scale() * glm::sign(_scale);
  Slot<SceneGraph>().Move(*this, parent);
  MarkStale();
  if (keepWorldPlacement) {
    // `ToParent` reads `_parent`, which `Move` has already replaced, so the old world values turn
    // into local ones below the new parent.
    _position = {ToParent(before.transform.origin), before.z - (parent ? parent->World().z : 0)};
    _angle = ToParent(before.angle);
    // The lower bound keeps a parent that is flattened to zero from causing a division by zero.
    _scale = parent ? scale / glm::max(parent->Scale(), 1e-6f) : scale;
  }
  NotifyChanged();
  SceneGraph::RefreshActivity(*this);
}

void Node::SetSiblingIndex(size_t index) {
  if (!_parent) return;
  std::vector<Node*>& siblings = _parent->_children;
  // Taken out first, so `index` counts the other siblings: moving a to 1 in [a, b, c] gives [b, a,
  // c].
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + std::ptrdiff_t(std::min(index, siblings.size())), this);
}

bool Node::IsBelow(const Node& ancestor) const { return this == &ancestor || (_parent && _parent->IsBelow(ancestor)); }

Node* Node::FindPath(std::string_view path) {
  Node* node = this;
  for (const std::string_view name : Split(path, '/')) {
    if (name == "..") {
      node = node->_parent;
    } else if (name != ".") {
      const auto child = std::ranges::find(node->_children, name, &Node::_name);
      node = child == node->_children.end() ? nullptr : *child;
    }
    if (!node) break;
  }
  return node;
}

Node* Node::FindBelow(std::string_view path) {
  Node* node = FindPath(path);
  // Judged by where the path ends, not by its steps: "a/../b" is accepted, while "a/.." ends at
  // this node and gives null.
  return node && node != this && node->IsBelow(*this) ? node : nullptr;
}

Node* Node::Find(std::string_view name, Search search) {
  if (search == Search::Active && !_isActiveSelf) return nullptr;
  if (_name == name) return this;
  for (Node* child : _children) {
    if (Node* found = child->Find(name, search)) return found;
  }
  return nullptr;
}

void Node::SetSimulatedPose(glm::vec2 position, float degrees) {
  _position = {ToParent(position), _position.z};
  _angle = ToParent(degrees);
  MarkStale();
}

Component& Node::AddComponent(const ComponentType& type) {
  Component& component = *_components.emplace_back(type.create());
  component._node = this;
  component._type = &type;
  if (type.watchesNode) MarkWatched();
  component.Wake();
  component.RefreshEnabled();
  return component;
}

const Node::WorldPlacement& Node::RefreshWorld() const {
  _world = {Transform::From(_position, _angle, _scale), _angle, _position.z};
  if (_parent) {
    const WorldPlacement& above = _parent->World();
    // In a mirroring parent at 30 degrees a local angle of 10 comes out as 30 - 10 = 20;
    // `ToParent` undoes this with (20 - 30) * -1 = 10.
    _world = {above.transform * _world.transform, above.angle + _angle * _parent->Handedness(), above.z + _world.z};
  }
  _isWorldStale = false;
  _isFromWorldStale = true;
  return _world;
}

const Transform& Node::RefreshFromWorld() const {
  _fromWorld = ToWorld().Inverse();
  _isFromWorldStale = false;
  return _fromWorld;
}

void Node::MarkBelowStale() {
  _isWorldStale = true;
  // `MarkStale` turns back at a child that is already stale, since all below it is stale too.
  for (Node* child : _children) child->MarkStale();
}

void Node::MarkWatched() {
  for (Node* node = this; node && !node->_isWatched; node = node->_parent) node->_isWatched = true;
}

void Node::NotifyWatchers() {
  // Set before the hooks run, so that a watcher reading this node's placement gets the new one.
  // Unlike `MarkStale`, the walk goes on below nodes that were stale already, or their watchers
  // would miss a change.
  _isWorldStale = true;
  for (const auto& component : _components) {
    if (component->_type->watchesNode) component->OnNodeChanged();
  }
  for (Node* child : _children) child->NotifyChanged();
}

void Node::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("{} lacks a component of type {}", Path(), type.name()));
}

}  // namespace engine
