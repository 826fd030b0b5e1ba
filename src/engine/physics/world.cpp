#include "engine/physics/world.h"

#include "engine/core/log.h"
#include "engine/core/stopwatch.h"
#include "engine/core/time.h"
#include "engine/physics/joint.h"
#include "engine/physics/layers.h"

namespace engine {
namespace {

// Short sub-steps hold joints together better than many iterations do: the widest gap of a crash is about 0.1 units
// with eight, and 0.3 with four.
constexpr int kSubSteps = 8;
constexpr float kSubStep = Time::kFixedDeltaTime / kSubSteps;
constexpr int kVelocityIterations = 6;
constexpr int kPositionIterations = 4;

}  // namespace

PhysicsWorld::PhysicsWorld() : _solver(ToSolver(PhysicsSettings::Get().Gravity())) {
  const b2BodyDef ground;
  _ground = _solver.CreateBody(&ground);
  _solver.SetContactListener(&_contacts);
  _solver.SetAutoClearForces(false);
}

void PhysicsWorld::Add(Body& body) {
  if (std::ranges::find(_bodies, &body, &Ref<Body>::Get) == _bodies.end()) _bodies.emplace_back(&body);
  MarkOrderStale();
}

void PhysicsWorld::MarkStale(Joint& joint) { _staleJoints.emplace_back(&joint); }

void PhysicsWorld::Sync() {
  // In this order, because each kind makes later ones stale.
  for (Body* body : _staleBodies) {
    if (body) body->FollowNode();
  }
  for (Collider* collider : _staleColliders) {
    if (collider) Guarded("a collider", [collider] { collider->Sync(); });
  }
  for (Body* body : _staleBodies) {
    if (body) body->ApplyMass();
  }
  for (Joint* joint : _staleJoints) {
    if (joint) joint->Sync();
  }
  _staleBodies.clear();
  _staleColliders.clear();
  _staleJoints.clear();
}

void PhysicsWorld::Step() {
  Sync();
  SortBodies();
  for (Body* body : _bodies) body->BeforeStep();
  Solve();
  for (Body* body : _bodies) body->AfterStep();
  Show(1);
  _triggers.Find(_solver, _bodies);

  std::vector<Ref<Joint>> broken;
  for (Joint* joint : _joints) {
    if (joint->_brokenBy) broken.emplace_back(joint);
  }
  _contacts.Report();
  _triggers.Report();
  for (Joint* joint : broken) {
    if (joint) joint->FinishBreaking();
  }
}

void PhysicsWorld::Show(float fraction) {
  Sync();
  SortBodies();
  for (Body* body : _bodies) body->Show(fraction);
}

void PhysicsWorld::SortBodies() {
  if (!std::exchange(_isOrderStale, false)) return;
  std::erase_if(_bodies, [](const Body* body) { return !body || !body->_solverBody; });
  for (Body* body : _bodies) {
    body->_depth = 0;
    for (const Body* above = body->_bodyAbove; above; above = above->_bodyAbove) ++body->_depth;
  }
  std::ranges::stable_sort(_bodies, {}, [](const Body* body) { return body->_depth; });
}

void PhysicsWorld::Solve() {
  for (int subStep = 0; subStep < kSubSteps; ++subStep) {
    for (Joint* joint : _joints) joint->BeforeSubStep();
    _solverSeconds += SecondsOf([this] { _solver.Step(kSubStep, kVelocityIterations, kPositionIterations); });
    for (Joint* joint : _joints) joint->CheckLoad(kSubStep);
  }
  _solver.ClearForces();
}

}  // namespace engine
