#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
struct ComponentType;
template <class T>
const ComponentType& TypeOf();

/// A base class of components that names itself as its `Family` is known by a tag in the type of each of its
/// subclasses, which costs a fraction of a cast: layout looks at every component of every widget's node. The tag is the
/// address of this variable.
template <class T>
inline constexpr char kFamilyTag = 0;
template <class T>
concept FamilyBase = std::is_same_v<typename T::Family, T>;  // False where there is no `Family`.

/// Whether a search also looks at nodes that are switched off.
enum class Search { Active, All };

/// A named place in the scene that carries components and other nodes.
///
/// Angles are in degrees, anticlockwise. z only orders drawing: larger is farther, and it adds up along the parents.
class Node final : public Object {
 public:
  /// A node outside every scene, where nothing wakes. `Create` makes one that takes part.
  explicit Node(std::string name);
  ~Node() override;

  /// An empty node below `parent`, or at the top of the active scene.
  static Node& Create(std::string name, Node* parent = nullptr);
  /// Takes this node and all below it away at the end of the frame.
  void Destroy();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The name without the "(Clone)" that a copy of a template has.
  std::string BaseName() const;
  /// The names from the top of the scene down to this node, joined by "/".
  std::string Path() const;
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  /// The name of the physics layer.
  const std::string& Layer() const { return _layer; }
  void SetLayer(std::string layer);

  /// This node's own switch.
  bool IsActiveSelf() const { return _isActiveSelf; }
  /// Switched on, like all nodes above it, and part of a scene.
  bool IsActive() const { return _isActive; }
  void SetActive(bool active);

  // The tree

  Node* Parent() const { return _parent; }
  Node& Root() { return _parent ? _parent->Root() : *this; }
  const std::vector<Node*>& Children() const { return _children; }
  /// Makes this the last child of `parent`, or a top node for null.
  void SetParent(Node* parent, bool keepWorldPlacement = true);
  /// Moves this node among its siblings; an index past the end makes it the last.
  void SetSiblingIndex(size_t index);
  /// True for `ancestor` itself too.
  bool IsBelow(const Node& ancestor) const;
  /// Follows a path of child names such as "a/b"; ".." goes up.
  Node* FindPath(std::string_view path);
  /// The same for a path from outside the program, which must not lead up or to this node itself.
  Node* FindBelow(std::string_view path);
  /// The first node of that name, depth first, starting with this one.
  Node* Find(std::string_view name, Search search = Search::All);
  /// Calls `visit` with this node and all below it, parents first. It must not change the tree.
  template <class Visitor>
  void Visit(Visitor&& visit, Search search = Search::All) {
    if (search == Search::Active && !_isActiveSelf) return;
    visit(*this);
    for (Node* child : _children) child->Visit(visit, search);
  }

  // Placement. The two-dimensional setters keep z.

  glm::vec3 LocalPosition() const { return _position; }
  void SetLocalPosition(glm::vec3 position) {
    if (std::exchange(_position, position) != position) NotifyChanged();
  }
  void SetLocalPosition(glm::vec2 position) { SetLocalPosition(glm::vec3(position, _position.z)); }
  float LocalAngle() const { return _angle; }
  void SetLocalAngle(float degrees) {
    if (std::exchange(_angle, degrees) != degrees) NotifyChanged();
  }
  glm::vec2 LocalScale() const { return _scale; }
  void SetLocalScale(glm::vec2 scale) {
    if (std::exchange(_scale, scale) != scale) NotifyChanged();
  }
  void SetLocalScale(float scale) { SetLocalScale(glm::vec2(scale)); }

  glm::vec3 Position() const { return {World().transform.origin, World().z}; }
  glm::vec2 Position2() const { return World().transform.origin; }
  void SetPosition(glm::vec3 position) {
    SetLocalPosition(glm::vec3(ToParent(glm::vec2(position)), position.z - (_parent ? _parent->World().z : 0)));
  }
  void SetPosition(glm::vec2 position) { SetLocalPosition(ToParent(position)); }
  /// Not reduced to one turn.
  float Angle() const { return World().angle; }
  void SetAngle(float degrees) { SetLocalAngle(ToParent(degrees)); }
  /// The lengths of this node's axes in the world.
  glm::vec2 Scale() const { return {glm::length(ToWorld().x), glm::length(ToWorld().y)}; }
  const Transform& ToWorld() const { return World().transform; }
  /// Starts to load what placing the node in the world reads, for a walk over many nodes.
  void PrefetchPlacement() const {
    __builtin_prefetch(&_parent);
    __builtin_prefetch(&_world);
  }
  /// For physics: places the node without calling `OnNodeChanged`, which would move the body in turn.
  void SetSimulatedPose(glm::vec2 position, float degrees);

  // Components

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  /// On an active node the component wakes at once.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(TypeOf<T>()));
  }
  Component& AddComponent(const ComponentType& type);
  /// The first component that is a `T`, which may be any base class or interface.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (T* match = As<T>(*component)) return match;
    }
    return nullptr;
  }
  /// The same, but its absence is an error.
  template <class T>
  T& RequireComponent() const {
    T* component = GetComponent<T>();
    if (!component) ThrowMissing(typeid(T));
    return *component;
  }
  template <class T>
  T& GetOrAddComponent() {
    T* component = GetComponent<T>();
    return component ? *component : AddComponent<T>();
  }
  /// On this node or the nearest above it.
  template <class T>
  T* GetComponentInParent() const {
    T* component = GetComponent<T>();
    return component || !_parent ? component : _parent->GetComponentInParent<T>();
  }
  /// On this node or the first below it, depth first.
  template <class T>
  T* GetComponentInChildren(Search search = Search::All) const {
    if (search == Search::Active && !_isActiveSelf) return nullptr;
    T* component = GetComponent<T>();
    for (size_t i = 0; !component && i < _children.size(); ++i) {
      component = _children[i]->GetComponentInChildren<T>(search);
    }
    return component;
  }
  /// On this node and all below it, depth first.
  template <class T>
  std::vector<T*> GetComponentsInChildren(Search search = Search::All) {
    std::vector<T*> found;
    Visit(
        [&found](Node& node) {
          for (const auto& component : node._components) {
            if (T* match = As<T>(*component)) found.push_back(match);
          }
        },
        search);
    return found;
  }

  /// `component` as a `T`, or null. A final class or a family's base is known by its type alone, which costs a
  /// fraction of a cast: layout and contacts look up many. Any other member of a family is cast only within it.
  template <class T, class Base = Component>  // Base is complete by the time this is called.
  static T* As(Base& component) {
    if constexpr (std::is_final_v<T>) {
      return &component.GetType() == &TypeOf<T>() ? static_cast<T*>(&component) : nullptr;
    } else if constexpr (FamilyBase<T>) {
      return component.GetType().family == &kFamilyTag<T> ? static_cast<T*>(&component) : nullptr;
    } else if constexpr (requires { typename T::Family; }) {
      // Only a member of its family can be one.
      return component.GetType().family == &kFamilyTag<typename T::Family> ? dynamic_cast<T*>(&component) : nullptr;
    } else {
      return dynamic_cast<T*>(&component);
    }
  }

 private:
  friend class SceneGraph;
  friend class Component;

  struct WorldPlacement {
    Transform transform;
    float angle = 0;
    float z = 0;
  };

  const WorldPlacement& World() const { return _isWorldStale ? RefreshWorld() : _world; }
  const WorldPlacement& RefreshWorld() const;
  /// The inverse of `ToWorld()`, worked out once for each world placement: the pieces of the background and the bodies
  /// below one node are placed in the world every frame.
  const Transform& FromWorld() const { return _isWorldStale || _isFromWorldStale ? RefreshFromWorld() : _fromWorld; }
  const Transform& RefreshFromWorld() const;
  glm::vec2 ToParent(glm::vec2 position) const { return _parent ? _parent->FromWorld().Point(position) : position; }
  float ToParent(float degrees) const {
    return _parent ? (degrees - _parent->Angle()) * _parent->Handedness() : degrees;
  }
  /// -1 if this node shows what is below it in a mirror, where angles run the other way.
  float Handedness() const { return Cross(ToWorld().x, ToWorld().y) < 0 ? -1 : 1; }
  void MarkStale() {
    if (!_isWorldStale) MarkBelowStale();
  }
  void MarkBelowStale();
  /// A component that watches the node is at or below this one.
  void MarkWatched();
  void NotifyChanged() {
    // Most of what moves every frame, such as the background, has nothing below it that watches.
    _isWatched ? NotifyWatchers() : MarkStale();
  }
  void NotifyWatchers();
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  std::string _name;
  std::string _tag;
  std::string _layer = "Default";
  Node* _parent = nullptr;
  std::vector<Node*> _children;  ///< Kept in step with `_ownedChildren`, whose order does not matter.
  std::vector<std::unique_ptr<Node>> _ownedChildren;
  std::vector<std::unique_ptr<Component>> _components;

  glm::vec3 _position{0};
  float _angle = 0;
  glm::vec2 _scale{1};
  mutable WorldPlacement _world;
  mutable bool _isWorldStale = true;  ///< If set, it is set in all nodes below too.
  mutable Transform _fromWorld;
  mutable bool _isFromWorldStale = true;  ///< Set whenever the world placement is worked out anew.
  /// Whether a component that watches the node may be at or below it; if set, it is set in all nodes above too. It
  /// stays set when the watcher goes, which costs no more than a walk that finds none.
  bool _isWatched = false;

  bool _isActiveSelf = true;
  bool _isActive = false;
  bool _isSceneRoot = false;
};

}  // namespace engine
