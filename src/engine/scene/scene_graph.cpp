/*
 * Owns the top nodes of the scene and decides which components run and when. A change to the tree
 * or to a switch updates the active flags and then wakes and refreshes the components it affected.
 * Components enlist for the phases their type runs in, and `Run` first makes due starts and then
 * calls that phase's hook. Destruction is queued and carried out together. Since hooks may create,
 * stop or destroy things, the lists hold handles that are checked before each call.
 */
#include "engine/scene/scene_graph.h"

#include <stdexcept>

namespace engine {
namespace {

// `Run` indexes this by the value of `Phase`, so the order here must match that of the
// enumerators.
constexpr std::array<void (Component::*)(), kPhaseCount> kPhaseHooks = {&Component::FixedUpdate, &Component::Update,
                                                                        &Component::Animate, &Component::LateUpdate};

/// Takes out of `list` the element that owns `object`.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T& object) {
  // `object` must be in `list`, as the result is used unchecked. Ownership moves out before the
  // erase, which would otherwise destroy the object.
  const auto place = std::ranges::find(list, &object, &std::unique_ptr<T>::get);
  std::unique_ptr<T> extracted = std::move(*place);
  list.erase(place);
  return extracted;
}

void CollectComponents(Node& top, Search search, std::vector<Ref<Component>>& components) {
  top.Visit(
      [&](Node& node) {
        for (const auto& component : node.Components()) components.emplace_back(component.get());
      },
      search);
}

}  // namespace

Node& SceneGraph::AddChild(Node& parent, std::unique_ptr<Node> child) {
  child->_parent = &parent;
  child->MarkStale();
  // The new ancestors must learn of a watcher that comes with the subtree, or their changes would
  // pass it by.
  if (child->_isWatched) parent.MarkWatched();
  parent._children.push_back(child.get());
  return *parent._ownedChildren.emplace_back(std::move(child));
}

Node& SceneGraph::Insert(std::unique_ptr<Node> node, Node* parent) {
  if (parent) return AddChild(*parent, std::move(node));
  node->_isSceneRoot = true;
  return *_roots.emplace_back(Root{std::move(node)}).node;
}

Node& SceneGraph::Adopt(std::unique_ptr<Node> node, Node* parent) {
  Node& adopted = Insert(std::move(node), parent);
  RefreshActivity(adopted);
  return adopted;
}

// Leaves activity alone: `Node::SetParent` refreshes it once the placement is settled.
void SceneGraph::Move(Node& node, Node* parent) { Insert(Detach(node), parent); }

std::unique_ptr<Node> SceneGraph::Detach(Node& node) {
  if (Node* parent = std::exchange(node._parent, nullptr)) {
    std::erase(parent->_children, &node);
    return Extract(parent->_ownedChildren, node);
  }
  // Clearing the flag also means that a detached node counts as inactive until it is inserted
  // again.
  if (!std::exchange(node._isSceneRoot, false)) throw std::logic_error(node.Name() + " is in no scene");
  const auto root = std::ranges::find(_roots, &node, [](const Root& each) { return each.node.get(); });
  std::unique_ptr<Node> detached = std::move(root->node);
  _roots.erase(root);
  return detached;
}

void SceneGraph::Keep(Node& node) {
  for (Root& root : _roots) root.isKept |= root.node.get() == &node;
}

void SceneGraph::UpdateActiveFlags(Node& node, std::vector<Ref<Component>>& affected) {
  // Reads the parent's flag, so a parent has to be updated before its children.
  const bool active = node._isActiveSelf && (node._parent ? node._parent->_isActive : node._isSceneRoot);
  // With no change here, nothing below can change either. Switching on a node below an inactive
  // parent ends at this line.
  if (std::exchange(node._isActive, active) == active) return;
  for (Node* child : node._children) UpdateActiveFlags(*child, affected);
  for (const auto& component : node._components) affected.emplace_back(component.get());
}

void SceneGraph::RefreshActivity(Node& node) { RefreshActivity(std::vector{&node}); }

void SceneGraph::RefreshActivity(const std::vector<Node*>& nodes) {
  std::vector<Ref<Component>> affected;
  for (Node* node : nodes) UpdateActiveFlags(*node, affected);
  // Two passes, so that every affected component still alive has had `Wake` before the first
  // `RefreshEnabled`. Each handle is tested again because an earlier call may have destroyed its
  // component.
  for (const auto& component : affected) {
    if (component) component->Wake();
  }
  for (const auto& component : affected) {
    if (component) component->RefreshEnabled();
  }
}

void SceneGraph::Enlist(Component& component) {
  if (!component._hasStarted) _starting.emplace_back(&component);
  for (size_t phase = 0; phase < kPhaseCount; ++phase) {
    // `_isListed` stays set after a stop until `Run` sweeps the list, so a component that stops
    // and resumes in between is not listed twice.
    if (component._type->runsIn[phase] && !std::exchange(component._isListed[phase], true)) {
      _phases[phase].emplace_back(&component);
    }
  }
}

void SceneGraph::NoteStopped(const Component& component) {
  for (size_t phase = 0; phase < kPhaseCount; ++phase) _hasStopped[phase] |= component._isListed[phase];
}

void SceneGraph::RunStarts() {
  for (size_t i = 0; i < _starting.size(); ++i) {  // The list grows as starts create things.
    Component* component = _starting[i];
    // A component may be queued twice, but the exchange lets it start once. One that is not
    // running keeps `_hasStarted` false, so `Enlist` queues it again later.
    if (component && component->_isRunning && !std::exchange(component->_hasStarted, true)) {
      component->Call(&Component::Start);
    }
  }
  _starting.clear();
}

void SceneGraph::Run(Phase phase) {
  RunStarts();
  const auto index = size_t(phase);
  std::vector<Ref<Component>>& list = _phases[index];
  // Every component stops before it goes, so the list needs a sweep only after one has.
  if (std::exchange(_hasStopped[index], false)) {
    std::erase_if(list, [index](Component* component) {
      // Cleared along with the entry, or `Enlist` would take the component for listed and it would
      // never run in this phase again.
      if (component && !component->_isRunning) component->_isListed[index] = false;
      return !component || !component->_isRunning;
    });
  }
  // The count is fixed beforehand: a component enlisted by a hook waits for the next `Run` of this
  // phase, which makes its start first.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i];
    if (component && component->_isRunning) component->Call(kPhaseHooks[index]);
  }
}

std::vector<Ref<Component>> SceneGraph::RunningComponents() const {
  std::vector<Ref<Component>> components;
  for (const Root& root : _roots) CollectComponents(*root.node, Search::Active, components);
  std::erase_if(components, [](Component* component) { return !component->_isRunning; });
  return components;
}

// Takes the component from its node but keeps it in memory until the end of `DestroyDoomed`, so a
// component can be removed while one of its own methods is still on the stack.
void SceneGraph::Remove(Component& component) { _removed.push_back(Extract(component._node->_components, component)); }

void SceneGraph::DestroyDoomed() {
  // Repeats because what runs during destruction may doom more; the exchanges below leave empty
  // lists to collect it.
  while (!_doomedComponents.empty() || !_doomedNodes.empty()) {
    for (const auto& component : std::exchange(_doomedComponents, {})) {
      if (component) component->DestroyNow();
    }
    const std::vector<Ref<Node>> nodes = std::exchange(_doomedNodes, {});
    std::vector<Ref<Component>> components;
    for (Node* node : nodes) {
      if (node) CollectComponents(*node, Search::All, components);
    }
    // All components of this batch retire while its nodes are still in the tree; only then is the
    // first node detached.
    for (const auto& component : components) {
      if (component) component->Retire();
    }
    for (const auto& node : nodes) {
      // The handle is null if the node already went with a doomed node above it.
      if (node) Detach(*node).reset();
    }
  }
  _removed.clear();
}

void SceneGraph::Clear(bool keptToo) {
  for (const Root& root : _roots) {
    if (keptToo || !root.isKept) DestroyLater(*root.node);
  }
  // Carried out here instead of at the end of the frame, so the nodes are gone when `Clear`
  // returns.
  DestroyDoomed();
}

}  // namespace engine
