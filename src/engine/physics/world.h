#pragma once

#include "engine/core/slot.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/solver.h"
#include "engine/physics/trigger_tracker.h"

namespace engine {

/// Keeps the solver in step with the scene. Changes are only noted as they happen, and applied together before the
/// next step or query. Game code uses the components and `Physics`.
class PhysicsWorld {
 public:
  PhysicsWorld();

  b2World& Solver() { return _solver; }
  /// What joints without a second body hold on to.
  b2Body& Ground() { return *_ground; }
  TriggerTracker& Triggers() { return _triggers; }
  uint32_t NextColliderId() { return ++_lastColliderId; }
  double SolverSeconds() const { return _solverSeconds; }

  void Add(Body& body);
  void Add(Joint& joint) { _joints.push_back(&joint); }
  void Remove(Joint& joint) { std::erase(_joints, &joint); }
  void MarkStale(Body& body) { _staleBodies.emplace_back(&body); }
  void MarkStale(Collider& collider) { _staleColliders.emplace_back(&collider); }
  void MarkStale(Joint& joint);
  /// A body has gone, or has another one above it.
  void MarkOrderStale() { _isOrderStale = true; }
  void Sync();

  /// Advances the solver by one step and reports what happened in it.
  void Step();
  /// Puts the nodes of all bodies that far from their previous poses to their current ones.
  void Show(float fraction);

 private:
  void SortBodies();
  /// Lets continuous collision watch only the bodies that move fast enough in the next sub-step to pass through
  /// something thin, and says whether there are any.
  bool WatchFastBodies();
  void Solve();

  ContactTracker _contacts;
  TriggerTracker _triggers;
  b2World _solver;
  b2Body* _ground;
  std::vector<Ref<Body>> _bodies;  ///< Each after the one above it.
  std::vector<Joint*> _joints;
  std::vector<Ref<Body>> _staleBodies;
  std::vector<Ref<Collider>> _staleColliders;
  std::vector<Ref<Joint>> _staleJoints;
  bool _isOrderStale = false;
  uint32_t _lastColliderId = 0;
  double _solverSeconds = 0;
};

inline PhysicsWorld& World() { return Slot<PhysicsWorld>(); }

}  // namespace engine
