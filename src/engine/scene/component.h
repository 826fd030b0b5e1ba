#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/names.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
struct Collision;

/// The parts of a frame in which enabled components are called.
enum class Phase { FixedUpdate, Update, Animate, LateUpdate };
inline constexpr size_t kPhaseCount = 4;

/// A piece of behaviour or data on a node. Subclasses override the hooks that they need.
class Component : public Object {
 public:
  /// Lists, once, what data may set and what may be reached by name. It runs again whenever a name is looked up, as
  /// for every message, so it does nothing but list.
  virtual void Describe(Fields&) {}

  /// Once, when the node is first active. All fields of the new subtree are set, and the nodes below have woken.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, after everything new has woken and before this component's first update.
  virtual void Start() {}
  /// Before each physics step.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  /// After routines and tweens; where clips write their curves.
  virtual void Animate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only if it has woken. Everything that is destroyed along with it still exists.
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  /// The placement, parent or layer of this node or one above was written. Take note only: others have yet to learn.
  virtual void OnNodeChanged() {}

  // After a physics step, once per pair of colliders, on the collider's node and on its body's.
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  /// A joint of this node gave way under that force.
  virtual void OnJointBreak(float /*force*/) {}

  Node& GetNode() const { return *_node; }
  template <class T>
  T* GetComponent() const {
    return _node->GetComponent<T>();
  }
  template <class T>
  T& RequireComponent() const {
    return _node->RequireComponent<T>();
  }
  const ComponentType& GetType() const { return *_type; }

  /// This component's own switch.
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return _isRunning; }
  bool IsAwake() const { return _isAwake; }
  /// Takes this component off its node at the end of the frame.
  void Destroy();
  /// Takes it off at once: handles read null from here on.
  void DestroyNow();

  /// Runs `routine` up to its first wait. It ends with this component at the latest, but goes on while it is disabled.
  Ref<RunningRoutine> StartRoutine(Routine routine) { return engine::StartRoutine(this, std::move(routine)); }
  void StopAllRoutines() { StopRoutines(this); }

  /// Calls one of this component's hooks. An exception is logged, with the component's place, and goes no further.
  template <class... Parameters, class... Arguments>
  void Call(void (Component::*hook)(Parameters...), Arguments&&... arguments) {
    try {
      (this->*hook)(arguments...);
    } catch (const std::exception& exception) {
      Report(exception);
    }
  }

 private:
  friend class Node;
  friend class SceneGraph;

  void Wake();
  void RefreshEnabled();
  /// `OnDisable` and `OnDestroy`, as far as they are due.
  void Retire();
  void Report(const std::exception& exception) const;

  Node* _node = nullptr;
  const ComponentType* _type = nullptr;
  bool _enabled = true;
  bool _isAwake = false;
  bool _isRunning = false;
  bool _hasStarted = false;
  bool _isRetired = false;
  std::array<bool, kPhaseCount> _isListed{};
};

/// What the engine knows of a class of components.
struct ComponentType {
  std::string_view name;
  std::unique_ptr<Component> (*create)();
  // Hooks that a class does not override cost it nothing.
  std::array<bool, kPhaseCount> runsIn;
  bool watchesNode;
  bool watchesCollisionStay;
  const char* family;  ///< The `kFamilyTag` of the family that the class belongs to, or null.
  /// The class says `static constexpr bool kSimulates = true`: it makes things happen by itself (moves, hurts, sets
  /// off). Where a recording is played, the recording has done all that already, so such components are switched off
  /// there; what the recording sends them still reaches them.
  bool simulates;
};

template <class T>
constexpr bool SimulatesOf() {
  if constexpr (requires { T::kSimulates; }) {
    return T::kSimulates;
  } else {
    return false;
  }
}

template <class T>
constexpr const char* FamilyTagOf() {
  if constexpr (requires { typename T::Family; }) {
    static_assert(FamilyBase<typename T::Family> && std::is_base_of_v<typename T::Family, T>);
    return &kFamilyTag<typename T::Family>;
  } else {
    return nullptr;
  }
}

template <class T>
const ComponentType& TypeOf() {
  using Inherited = void (Component::*)();
  using InheritedContact = void (Component::*)(const Collision&);
  // clang-format off
  static constexpr ComponentType kType{
      TypeName<T>(),
      []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
      {!requires { { &T::FixedUpdate } -> std::same_as<Inherited>; },
       !requires { { &T::Update } -> std::same_as<Inherited>; },
       !requires { { &T::Animate } -> std::same_as<Inherited>; },
       !requires { { &T::LateUpdate } -> std::same_as<Inherited>; }},
      !requires { { &T::OnNodeChanged } -> std::same_as<Inherited>; },
      !requires { { &T::OnCollisionStay } -> std::same_as<InheritedContact>; },
      FamilyTagOf<T>(),
      SimulatesOf<T>()};
  return kType;
// clang-format on
}

}  // namespace engine
