#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/shape.h"
#include "engine/physics/body.h"

class b2Fixture;

namespace engine {

/// A shape that things hit or, as a trigger, only enter. It belongs to the nearest body at or above its node; without
/// one it is scenery. Scenery that is not convex is a hollow outline, which wheels roll over without catching.
class Collider final : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnNodeChanged() override;

  const Shape& GetShape() const { return _shape; }
  void SetShape(Shape shape);
  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool trigger);
  /// Null for scenery.
  Body* AttachedBody() const;
  /// In the world.
  Rect Bounds() const;
  /// Of a circle or a capsule, in the world.
  float Radius() const;

  /// What this collider stands for: the `T` on its own node or else on its body's.
  template <class T>
  T* Find() const {
    T* own = GetComponent<T>();
    Body* body = own ? nullptr : AttachedBody();
    return body && &body->GetNode() != &GetNode() ? body->GetComponent<T>() : own;
  }

  /// Calls a hook on the enabled components of this collider's node and of its body's.
  template <class Parameter, class Argument>
  void Notify(void (Component::*hook)(Parameter), Argument& argument) {
    ForEachListener([&](Component& component) { component.Call(hook, argument); });
  }

 private:
  friend class Body;
  friend class ColliderPair;
  friend class ContactTracker;
  friend class PhysicsWorld;
  friend class TriggerTracker;

  template <class Action>
  void ForEachListener(Action action) {
    Node* bodyNode = _body && &_body->GetNode() != &GetNode() ? &_body->GetNode() : nullptr;
    for (Node* node : {&GetNode(), bodyNode}) {
      for (size_t i = 0; node && i < node->Components().size(); ++i) {  // A listener may add or remove components.
        if (Component& component = *node->Components()[i]; component.IsActiveAndEnabled()) action(component);
      }
    }
  }
  Body* FindBody() const;
  void Rebuild();
  void Sync();
  void Attach(Body* body, const Transform& toBody);
  void Detach();

  Shape _shape;
  bool _isTrigger = false;
  float _friction = 0.6f;
  float _bounciness = 0;

  uint32_t _id = 0;  ///< Rises with age, and orders callbacks and results the same way in every run.
  Body* _body = nullptr;
  b2Body* _solverBody = nullptr;  ///< That of `_body`, or one of its own for scenery.
  std::vector<b2Fixture*> _fixtures;
  Transform _builtTransform;
  std::string _builtLayer;
  bool _isStale = false;
};

/// Two colliders that touch or overlap, the older first.
class ColliderPair {
 public:
  ColliderPair() = default;
  ColliderPair(Collider& a, Collider& b) : first(a._id < b._id ? &a : &b), second(a._id < b._id ? &b : &a) {}
  static uint64_t Key(const Collider& a, const Collider& b) {
    return uint64_t(std::min(a._id, b._id)) << 32 | std::max(a._id, b._id);
  }

  Ref<Collider> first;
  Ref<Collider> second;
};

struct ContactPoint {
  glm::vec2 point;
  glm::vec2 normal;  ///< Away from the other collider.
};

/// A contact as one of its two colliders sees it.
struct Collision {
  Collider& collider;  ///< The other one.
  Body* body;          ///< The other's body; null for scenery.
  /// The other's velocity less this one's; when the contact begins, as it was before the solver acted.
  glm::vec2 relativeVelocity;
  std::vector<ContactPoint> contacts;  ///< At least one, unless the contact has ended.
};

}  // namespace engine
