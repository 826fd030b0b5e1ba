#include "engine/physics/body.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/world.h"

namespace engine {
namespace {

constexpr float kLeastMass = 1e-3f;
constexpr float kMostMass = 1e7f;
constexpr float kLeastGyration = 0.01f;  ///< Squared radius of gyration of a body that is little more than a point.

bool IsInstant(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }
bool IgnoresMass(ForceMode mode) { return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange; }

void Halt(b2Body& body) {
  body.SetLinearVelocity(b2Vec2_zero);
  body.SetAngularVelocity(0);
}

/// The solid fixtures of a body taken together at density 1, with the inertia about their common centre.
b2MassData MeasureSolids(const b2Body& body) {
  b2MassData total{0, {0, 0}, 0};
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    b2MassData piece;
    fixture->GetShape()->ComputeMass(&piece, 1);
    total = {total.mass + piece.mass, total.center + piece.mass * piece.center, total.I + piece.I};
  }
  if (total.mass <= 0) return {1, {0, 0}, 0};
  total.center *= 1 / total.mass;
  total.I -= total.mass * total.center.LengthSquared();
  return total;
}

glm::vec2 NearestPoint(const b2Body& body, glm::vec2 point) {
  glm::vec2 nearest = FromSolver(body.GetWorldCenter());
  const b2Vec2 target = ToSolver(point);
  b2DistanceInput input{.transformA = body.GetTransform(), .useRadii = true};
  input.transformB.SetIdentity();
  input.proxyB.Set(&target, 1, 0);
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    input.proxyA.Set(fixture->GetShape(), 0);
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    if (output.distance < glm::distance(nearest, point)) nearest = FromSolver(output.pointA);
  }
  return nearest;
}

}  // namespace

void Body::Describe(Fields& fields) {
  fields.Add("mass", _mass);
  fields.Add("inertiaScale", _inertiaScale);
  fields.Add("drag", _drag);
  fields.Add("angularDrag", _angularDrag);
  fields.Add("gravityScale", _gravityScale);
  fields.Add("centerOfMass", _centerOfMass);
  fields.Add("kinematic", _isKinematic);
  fields.Add("freezeRotation", _freezeRotation);
  fields.Add("bullet", _isBullet);
  fields.Add("startsAsleep", _startsAsleep);
}

void Body::OnEnable() {
  b2BodyDef definition;
  definition.type = _isKinematic ? b2_kinematicBody : b2_dynamicBody;
  definition.linearDamping = Bounded(_drag, 0);
  definition.angularDamping = Bounded(_angularDrag, 0);
  definition.gravityScale = Bounded(_gravityScale, -100, 100);
  definition.fixedRotation = _freezeRotation;
  definition.bullet = _isBullet;
  definition.awake = !_startsAsleep;
  _solverBody = World().Solver().CreateBody(&definition);
  _previous = _current = _shown = {};
  _isJustPlaced = true;
  World().Add(*this);
  OnNodeChanged();
  MarkMassStale();
  for (Collider* collider : GetNode().GetComponentsInChildren<Collider>()) collider->OnNodeChanged();
}

void Body::OnDisable() {
  for (Joint* joint : _joints) joint->Invalidate();
  for (Collider* collider : std::vector(_colliders)) {
    collider->Detach();
    collider->OnNodeChanged();
  }
  World().Solver().DestroyBody(std::exchange(_solverBody, nullptr));
  World().MarkOrderStale();
}

void Body::OnNodeChanged() {
  if (_solverBody && !std::exchange(_isPoseStale, true)) World().MarkStale(*this);
}

void Body::SetMass(float mass) {
  _mass = mass;
  MarkMassStale();
}

void Body::SetCenterOfMass(glm::vec2 center) {
  _centerOfMass = center;
  MarkMassStale();
}

void Body::SetKinematic(bool kinematic) {
  if (std::exchange(_isKinematic, kinematic) == kinematic || !_solverBody) return;
  _solverBody->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
  Halt(*_solverBody);
  _isJustPlaced = true;
  MarkMassStale();
  for (Joint* joint : _joints) joint->Invalidate();
}

void Body::Freeze() {
  SetKinematic(true);
  if (_solverBody) Halt(*_solverBody);
}

bool Body::IsSleeping() const { return !_solverBody || !_solverBody->IsAwake(); }

glm::vec2 Body::Position() { return Synced() ? _current.position : GetNode().Position2(); }

float Body::Angle() { return Synced() ? _current.angle : GetNode().Angle(); }

void Body::SetPosition(glm::vec2 position) {
  if (!IsUsablePoint(position) || !Synced()) return;
  _solverBody->SetTransform(ToSolver(position), _solverBody->GetAngle());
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
  if (force == glm::vec2(0) || !IsUsable(force) || !IsUsablePoint(position) || !Synced()) return;
  const b2Vec2 amount = ToSolver(IgnoresMass(mode) ? force * _solverBody->GetMass() : force);
  IsInstant(mode) ? _solverBody->ApplyLinearImpulse(amount, ToSolver(position), true)
                  : _solverBody->ApplyForce(amount, ToSolver(position), true);
}

void Body::AddTorque(float torque, ForceMode mode) {
  if (!IsUsable(torque) || !Synced()) return;
  const float inertia =
      _solverBody->GetInertia() - _solverBody->GetMass() * _solverBody->GetLocalCenter().LengthSquared();
  const float amount = IgnoresMass(mode) ? torque * inertia : torque;
  IsInstant(mode) ? _solverBody->ApplyAngularImpulse(amount, true) : _solverBody->ApplyTorque(amount, true);
}

void Body::AddExplosionForce(float force, glm::vec2 center, float radius, float upwards, ForceMode mode) {
  if (!IsUsablePoint(center) || !Synced()) return;
  const glm::vec2 point = NearestPoint(*_solverBody, center);
  const float share = radius > 0 ? Clamp01(1 - glm::distance(point, center) / radius) : 1;
  AddForceAtPosition(Normalized(point - center + glm::vec2(0, upwards)) * force * share, point, mode);
}

b2Body* Body::Synced() {
  World().Sync();
  return _solverBody;
}

Body::Pose Body::SolverPose() const {
  return {FromSolver(_solverBody->GetPosition()), Degrees(_solverBody->GetAngle())};
}

void Body::MarkMassStale() {
  if (_solverBody && !std::exchange(_isMassStale, true)) World().MarkStale(*this);
}

void Body::FollowNode() {
  if (!std::exchange(_isPoseStale, false) || !_solverBody) return;
  const Node* parent = GetNode().Parent();
  Body* above = parent ? parent->GetComponentInParent<Body>() : nullptr;
  if (std::exchange(_bodyAbove, above) != above) World().MarkOrderStale();

  const Pose pose{GetNode().Position2(), GetNode().Angle()};
  if (pose == _shown || !IsUsablePoint(pose.position) || !IsUsable(pose.angle)) return;
  _solverBody->SetTransform(ToSolver(pose.position), Radians(pose.angle));
  if (!_startsAsleep || !_isJustPlaced) _solverBody->SetAwake(true);
  _previous = _current = _shown = SolverPose();
  _isJustPlaced = true;
  for (Joint* joint : _joints) joint->Invalidate();
}

void Body::ApplyMass() {
  if (!std::exchange(_isMassStale, false) || !_solverBody) return;
  if (_isKinematic) {
    MeasureExtents();
    return;
  }
  const b2MassData solids = MeasureSolids(*_solverBody);
  const glm::vec2 given = _centerOfMass.value_or(glm::vec2(0)) * GetNode().Scale();
  b2MassData data{Bounded(_mass, kLeastMass, kMostMass),
                  _centerOfMass && IsUsablePoint(given) ? ToSolver(given) : solids.center};
  // The solver takes the inertia about the origin and subtracts the centre's share again: what is left must outweigh
  // the rounding.
  const float offset = data.center.LengthSquared();
  const float gyration = Bounded(solids.I / solids.mass * _inertiaScale, kLeastGyration + offset * 1e-4f);
  data.I = data.mass * (gyration + offset);
  _solverBody->SetMassData(&data);
  MeasureExtents();
}

void Body::MeasureExtents() {
  _extents.clear();
  const b2Vec2 center = _solverBody->GetLocalCenter();
  for (const b2Fixture* fixture = _solverBody->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    const b2Shape& shape = *fixture->GetShape();
    Extent& extent = _extents.emplace_back();
    if (shape.GetType() == b2Shape::e_circle) {
      const auto& circle = static_cast<const b2CircleShape&>(shape);
      extent = {circle.m_radius, (circle.m_p - center).Length() + circle.m_radius};
    } else if (shape.GetType() == b2Shape::e_polygon) {
      const auto& polygon = static_cast<const b2PolygonShape&>(shape);
      extent.halfWidth = kMaxCoordinate;  // The circle within, about the centroid.
      for (int i = 0; i < polygon.m_count; ++i) {
        extent.halfWidth =
            std::min(extent.halfWidth, b2Dot(polygon.m_normals[i], polygon.m_vertices[i] - polygon.m_centroid));
        extent.radius = std::max(extent.radius, (polygon.m_vertices[i] - center).Length());
      }
      extent.halfWidth += polygon.m_radius;
      extent.radius += polygon.m_radius;
    } else {
      extent = {0, kMaxCoordinate};
    }
  }
  _halfWidth = _extents.empty() ? kMaxCoordinate : std::ranges::min(_extents, {}, &Extent::halfWidth).halfWidth;
  _radius = _extents.empty() ? 0 : std::ranges::max(_extents, {}, &Extent::radius).radius;
}

bool Body::OutrunsItsWidth(float seconds) const {
  const float travel = _solverBody->GetLinearVelocity().Length() * seconds;
  const float turn = std::abs(_solverBody->GetAngularVelocity()) * seconds;
  return std::ranges::any_of(_extents,
                             [&](const Extent& extent) { return travel + turn * extent.radius > extent.halfWidth; });
}

float Body::Reach(float seconds) const {
  return (_solverBody->GetLinearVelocity().Length() + std::abs(_solverBody->GetAngularVelocity()) * _radius) * seconds;
}

void Body::BeforeStep() {
  if (!_isKinematic) return;
  if (_targetPosition) SetVelocity((*_targetPosition - _current.position) / Time::kFixedDeltaTime);
  if (_targetAngle) SetAngularVelocity(Radians(DeltaAngle(_current.angle, *_targetAngle)) / Time::kFixedDeltaTime);
}

void Body::AfterStep() {
  _previous = std::exchange(_current, SolverPose());
  _isJustPlaced = false;
  if (std::exchange(_targetPosition, {}) && _isKinematic) _solverBody->SetLinearVelocity(b2Vec2_zero);
  if (std::exchange(_targetAngle, {}) && _isKinematic) _solverBody->SetAngularVelocity(0);
}

void Body::Show(float fraction) {
  const Pose pose = fraction >= 1 ? _current
                                  : Pose{Lerp(_previous.position, _current.position, fraction),
                                         Lerp(_previous.angle, _current.angle, fraction)};
  // A body above that moves its node carries this one's along, which must then be put back.
  _hasMovedNode = std::exchange(_shown, pose) != pose || (_bodyAbove && _bodyAbove->_hasMovedNode);
  if (_hasMovedNode) GetNode().SetSimulatedPose(pose.position, pose.angle);
}

}  // namespace engine
