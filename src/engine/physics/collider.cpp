/*
 * Keeps a collider's fixtures in the solver in line with its node, shape and layer. Changes do not
 * touch the solver at once: they set a stale flag and queue the collider with the world, and
 * `Sync` later decides whether to keep, move, rebuild or drop what was built. `Attach` and
 * `Detach` mirror each other, and also keep the body's collider list, the layer fixtures and the
 * trigger list up to date.
 */
#include "engine/physics/collider.h"

#include "engine/core/slot.h"
#include "engine/physics/layer_fixtures.h"
#include "engine/physics/layers.h"
#include "engine/physics/solver_shapes.h"
#include "engine/physics/world.h"

namespace engine {
namespace {

// The placement relative to the body is computed anew from world placements, so rounding shifts it
// slightly while the body moves. Without the tolerance, that would rebuild the fixtures again and
// again.
bool AreAlike(const Transform& a, const Transform& b) {
  constexpr float kTolerance = 2e-3f;
  return glm::distance(a.x, b.x) + glm::distance(a.y, b.y) + glm::distance(a.origin, b.origin) < kTolerance;
}

}  // namespace

void Collider::Describe(Fields& fields) {
  fields.Add("shape", _shape);
  fields.Add("trigger", _isTrigger);
  fields.Add("friction", _friction);
  fields.Add("bounciness", _bounciness);
}

void Collider::OnEnable() {
  // Given once and kept when the collider is switched off and on, so its place in the order stays
  // the same.
  if (_id == 0) _id = World().NextColliderId();
  OnNodeChanged();
}

void Collider::OnDisable() { Detach(); }

void Collider::OnNodeChanged() {
  // The active check comes first, so an inactive collider is not flagged. The exchange queues it
  // once, however many changes come before `Sync` clears the flag.
  if (IsActiveAndEnabled() && !std::exchange(_isStale, true)) World().MarkStale(*this);
}

void Collider::SetShape(Shape shape) {
  if (std::exchange(_shape, shape) != shape) Rebuild();
}

void Collider::SetTrigger(bool trigger) {
  if (std::exchange(_isTrigger, trigger) != trigger) Rebuild();
}

// While the collider is stale, `_body` may no longer be the right one, so the nodes are searched
// instead.
Body* Collider::AttachedBody() const { return _solverBody && !_isStale ? _body : FindBody(); }

Rect Collider::Bounds() const {
  const Transform& toWorld = GetNode().ToWorld();
  if (!_shape) return {toWorld.origin, toWorld.origin};
  const glm::vec2 start = toWorld.Point(_shape.Corners().front());
  Rect bounds{start, start};
  for (const glm::vec2 corner : _shape.Corners()) bounds = bounds.Including(toWorld.Point(corner));
  return bounds.Grown(Radius());
}

float Collider::Radius() const { return _shape ? ScaledRadius(_shape, GetNode().ToWorld()) : 0; }

Body* Collider::FindBody() const {
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    // A body that is switched off is passed over, so the collider goes to the next one above or
    // becomes scenery.
    if (Body* body = node->GetComponent<Body>(); body && body->Enabled()) return body;
  }
  return nullptr;
}

// `Sync` compares neither shape nor trigger flag. Detaching first leaves no solver body, which
// forces it to attach again.
void Collider::Rebuild() {
  Detach();
  OnNodeChanged();
}

void Collider::Sync() {
  if (!std::exchange(_isStale, false) || !IsActiveAndEnabled()) return;
  Body* body = FindBody();
  const Node& frame = body ? body->GetNode() : GetNode();
  if (!_shape || (body && !body->_solverBody) || !IsUsablePoint(frame.Position2()) || !IsUsable(frame.Angle())) {
    return Detach();
  }

  // The frame holds only position and angle, so any scale stays in `toBody` and is built into the
  // fixtures.
  const Transform toBody = Transform::From(frame.Position2(), frame.Angle()).Inverse() * GetNode().ToWorld();
  if (!_solverBody || body != _body || !AreAlike(toBody, _builtTransform) || GetNode().Layer() != _builtLayer) {
    Detach();
    Attach(body, toBody);
  } else if (!body) {
    // Scenery is its own frame, so moving or turning it leaves `toBody` alike, and its solver body
    // can be moved without a rebuild.
    _solverBody->SetTransform(ToSolver(frame.Position2()), Radians(frame.Angle()));
  }
}

void Collider::Attach(Body* body, const Transform& toBody) {
  b2FixtureDef definition;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  definition.friction = Bounded(_friction, 0, 100);
  definition.restitution = Bounded(_bounciness, 0, 2);
  definition.restitutionThreshold = 2;
  definition.isSensor = _isTrigger;
  definition.filter.categoryBits = PhysicsSettings::Get().Only(GetNode().Layer()).bits;
  // What is in a trigger is found by queries, so it needs no contacts.
  definition.filter.maskBits = _isTrigger ? 0 : PhysicsSettings::Get().Partners(GetNode().Layer()).bits;

  _body = body;
  _builtTransform = toBody;
  _builtLayer = GetNode().Layer();
  if (body) {
    _solverBody = body->_solverBody;
    body->_colliders.push_back(this);
    body->MarkMassStale();
  } else {
    b2BodyDef scenery;
    scenery.position = ToSolver(GetNode().Position2());
    scenery.angle = Radians(GetNode().Angle());
    _solverBody = World().Solver().CreateBody(&scenery);
  }
  // Only solid scenery may be hollow; triggers and the shapes of bodies may not.
  ForEachSolverShape(_shape, toBody, /*mayBeHollow=*/!body && !_isTrigger, [&](const b2Shape& shape) {
    definition.shape = &shape;
    _fixtures.push_back(_solverBody->CreateFixture(&definition));
    Slot<LayerFixtures>().Add(*_fixtures.back());
  });
  if (_isTrigger) World().Triggers().Add(*this);
}

void Collider::Detach() {
  // Clearing the pointer first makes a second call do nothing.
  b2Body* solverBody = std::exchange(_solverBody, nullptr);
  if (!solverBody) return;
  World().Triggers().Remove(*this);
  // Must come before the fixtures are destroyed, as their pointers dangle afterwards.
  for (b2Fixture* fixture : _fixtures) Slot<LayerFixtures>().Remove(*fixture);
  if (Body* body = std::exchange(_body, nullptr)) {
    for (b2Fixture* fixture : _fixtures) solverBody->DestroyFixture(fixture);
    std::erase(body->_colliders, this);
    body->MarkMassStale();
  } else {
    // The solver destroys a body's fixtures along with it, so they need no loop of their own here.
    World().Solver().DestroyBody(solverBody);
  }
  _fixtures.clear();
}

}  // namespace engine
