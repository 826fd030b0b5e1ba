#include "engine/physics/world.h"

#include "engine/core/log.h"
#include "engine/core/stopwatch.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/physics/layers.h"

namespace engine {
namespace {

// Short sub-steps hold joints together better than many iterations do. Over six crashes the gap of a joint at the
// 99th percentile of steps was 0.005 to 0.03 units with eight sub-steps of four velocity and two position iterations,
// 0.005 to 0.013 with eight of six and four (which cost 30 % more), and 0.02 to 0.13 with six sub-steps.
constexpr int kSubSteps = 8;
constexpr float kSubStep = Time::kFixedDeltaTime / kSubSteps;
constexpr int kVelocityIterations = 4;
constexpr int kPositionIterations = 2;
// What only touches other loose bodies, with no joint, kinematic body or fast body in its island, is solved once for
// every two sub-steps, over both: it needs no finer step to stay apart.
constexpr int kFreeSubSteps = 2;
static_assert(kSubSteps % kFreeSubSteps == 0, "A step must leave every body at its end.");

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

bool PhysicsWorld::WatchFastBodies() {
  float thinnest = kMaxCoordinate;  // Half the width of the narrowest dynamic body.
  float pushed = 0;                 // How far the fastest kinematic body travels.
  bool any = false;
  for (Body* body : _bodies) {
    if (!body) continue;
    if (body->_isKinematic) {
      if (body->_solverBody->IsAwake()) pushed = std::max(pushed, body->Reach(kSubStep));
      continue;
    }
    const float covered = body->_solverBody->IsAwake() ? body->WidthsCovered(kSubStep) : 0;
    const bool fast = covered > 1;
    body->_solverBody->SetContinuous(fast);
    // Continuous collision over a longer step would catch more, but it ignores joints, and pulls them apart.
    body->_solverBody->SetSteady(covered * kFreeSubSteps <= 1);
    any = any || fast;
    thinnest = std::min(thinnest, body->HalfWidth());
  }
  if (pushed <= thinnest) return any;
  for (Body* body : _bodies) {
    if (body) body->_solverBody->SetContinuous(true);
  }
  return true;
}

void PhysicsWorld::Solve() {
  for (int subStep = 0; subStep < kSubSteps; ++subStep) {
    for (Joint* joint : _joints) joint->BeforeSubStep();
    // Continuous collision would take a fifth of the solver's time, and is needed only for what moves fast.
    _solver.SetContinuousPhysics(WatchFastBodies());
    _solver.SetFreeIslandSteps(subStep % kFreeSubSteps == kFreeSubSteps - 1 ? kFreeSubSteps : 0);
    _solverSeconds += SecondsOf([this] { _solver.Step(kSubStep, kVelocityIterations, kPositionIterations); });
    for (Joint* joint : _joints) joint->CheckLoad(kSubStep);
  }
  _solver.ClearForces();
}

}  // namespace engine
