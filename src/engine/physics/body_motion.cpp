/*
 * Passes what game code asks on to the solver's body. Nearly everything that writes goes through
 * `Synced()` first, so pending changes are applied before the solver is touched, and a null result
 * turns the call into a no-op. `MovePosition` and `MoveRotation` only store a target. Linear
 * pushes all end in `AddForceAtPosition`, which checks its input and picks force or impulse.
 */
#include "engine/physics/body.h"
#include "engine/physics/world.h"

// What game code asks of a body and does to it.
namespace engine {
namespace {

bool IsInstant(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }
bool IgnoresMass(ForceMode mode) { return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange; }

// Measures from `point` to each solid fixture and keeps the closest hit. The centre of mass is the
// starting candidate, so a body without solid shapes still gives an answer.
glm::vec2 NearestPoint(const b2Body& body, glm::vec2 point) {
  glm::vec2 nearest = FromSolver(body.GetWorldCenter());
  const b2Vec2 target = ToSolver(point);
  b2DistanceInput input{.transformA = body.GetTransform(), .useRadii = true};
  input.transformB.SetIdentity();
  input.proxyB.Set(&target, 1, 0);
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    input.proxyA.Set(fixture->GetShape(), 0);
    // The cache must start zeroed, because `b2Distance` reads it as a warm start from an earlier
    // query.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    if (output.distance < glm::distance(nearest, point)) nearest = FromSolver(output.pointA);
  }
  return nearest;
}

}  // namespace

glm::vec2 Body::Position() { return Synced() ? _current.position : GetNode().Position2(); }

float Body::Angle() { return Synced() ? _current.angle : GetNode().Angle(); }

void Body::SetPosition(glm::vec2 position) {
  if (!IsUsablePoint(position) || !Synced()) return;
  _solverBody->SetTransform(ToSolver(position), _solverBody->GetAngle());
  // Updated by hand so that `Position()` gives the new place before the next step has run.
  _current.position = position;
}

void Body::MovePosition(glm::vec2 position) {
  if (IsUsablePoint(position)) _targetPosition = position;
}

void Body::MoveRotation(float degrees) {
  if (IsUsable(degrees)) _targetAngle = degrees;
}

glm::vec2 Body::Velocity() const { return _solverBody ? FromSolver(_solverBody->GetLinearVelocity()) : glm::vec2(0); }

void Body::SetVelocity(glm::vec2 velocity) {
  if (IsUsable(velocity) && Synced()) _solverBody->SetLinearVelocity(ToSolver(velocity));
}

float Body::AngularVelocity() const { return _solverBody ? _solverBody->GetAngularVelocity() : 0; }

void Body::SetAngularVelocity(float velocity) {
  if (IsUsable(velocity) && Synced()) _solverBody->SetAngularVelocity(velocity);
}

void Body::AddForce(glm::vec2 force, ForceMode mode) {
  if (Synced()) AddForceAtPosition(force, FromSolver(_solverBody->GetWorldCenter()), mode);
}

void Body::AddRelativeForce(glm::vec2 force, ForceMode mode) { AddForce(Rotate(force, Angle()), mode); }

void Body::AddForceAtPosition(glm::vec2 force, glm::vec2 position, ForceMode mode) {
  // A zero force stops here, before the calls below, which would wake a sleeping body.
  if (force == glm::vec2(0) || !IsUsable(force) || !IsUsablePoint(position) || !Synced()) return;
  // An acceleration of 10 on a mass of 2 becomes a force of 20, which the solver divides by the
  // mass again.
  const b2Vec2 amount = ToSolver(IgnoresMass(mode) ? force * _solverBody->GetMass() : force);
  IsInstant(mode) ? _solverBody->ApplyLinearImpulse(amount, ToSolver(position), true)
                  : _solverBody->ApplyForce(amount, ToSolver(position), true);
}

void Body::AddTorque(float torque, ForceMode mode) {
  if (!IsUsable(torque) || !Synced()) return;
  // `GetInertia` is about the body's origin, while torque turns it about its centre of mass, so
  // the offset's part is taken off. With mass 2, a centre 3 away and a reading of 20, that leaves
  // 20 - 2 * 9 = 2.
  const float inertia =
      _solverBody->GetInertia() - _solverBody->GetMass() * _solverBody->GetLocalCenter().LengthSquared();
  const float amount = IgnoresMass(mode) ? torque * inertia : torque;
  IsInstant(mode) ? _solverBody->ApplyAngularImpulse(amount, true) : _solverBody->ApplyTorque(amount, true);
}

void Body::AddExplosionForce(float force, glm::vec2 center, float radius, float upwards, ForceMode mode) {
  if (!IsUsablePoint(center) || !Synced()) return;
  const glm::vec2 point = NearestPoint(*_solverBody, center);
  // With a radius of 10, a nearest point 4 away gets 0.6 of the force, and one 10 or more away
  // gets none. A radius of zero or less means full force at any distance.
  const float share = radius > 0 ? Clamp01(1 - glm::distance(point, center) / radius) : 1;
  AddForceAtPosition(Normalized(point - center + glm::vec2(0, upwards)) * force * share, point, mode);
}

}  // namespace engine
