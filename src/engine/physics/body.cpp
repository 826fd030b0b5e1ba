/*
 * Keeps a Box2D body and its scene node in agreement. Changes to the node or the mass only set a
 * stale mark and register the body with the world; `FollowNode` and `ApplyMass` clear the marks
 * and carry the changes to the solver. `BeforeStep` turns the targets of a kinematic body into
 * velocities, `AfterStep` records the pose reached, and `Show` blends the last two poses onto the
 * node. `_shown` remembers that blend, so that `FollowNode` can tell a move from outside from the
 * body's own.
 */
#include "engine/physics/body.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/world.h"

// A body as a component, and what the world does with it around each step. What game code asks of it and does to
// it is in body_motion.cpp.
namespace engine {
namespace {

constexpr float kLeastMass = 1e-3f;
constexpr float kMostMass = 1e7f;
constexpr float kLeastGyration = 0.01f;  ///< Squared radius of gyration of a body that is little more than a point.
constexpr float kMostGravityScale = 100;
/// The share of the centre's squared distance from the origin that rounding may take off the inertia.
constexpr float kInertiaRounding = 1e-4f;

void Halt(b2Body& body) {
  body.SetLinearVelocity(b2Vec2_zero);
  body.SetAngularVelocity(0);
}

/// The solid fixtures of a body taken together at density 1, with the inertia about their common centre.
b2MassData MeasureSolids(const b2Body& body) {
  b2MassData total{0, {0, 0}, 0};
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    // Sensors only detect contact, so they add no mass.
    if (fixture->IsSensor()) continue;
    b2MassData piece;
    fixture->GetShape()->ComputeMass(&piece, 1);
    // Centres are summed weighted by mass and divided afterwards: masses of 1 at x = -1 and x = 3
    // sum to 2, which gives a centre at 1.
    total = {total.mass + piece.mass, total.center + piece.mass * piece.center, total.I + piece.I};
  }
  // Without any solid area the mass is 1 rather than 0, because `ApplyMass` divides by it.
  if (total.mass <= 0) return {1, {0, 0}, 0};
  total.center *= 1 / total.mass;
  // Box2D measures inertia about the body's origin; the parallel axis theorem moves it to the
  // common centre.
  total.I -= total.mass * total.center.LengthSquared();
  return total;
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
  definition.gravityScale = Bounded(_gravityScale, -kMostGravityScale, kMostGravityScale);
  definition.fixedRotation = _freezeRotation;
  definition.bullet = _isBullet;
  definition.awake = !_startsAsleep;
  _solverBody = World().Solver().CreateBody(&definition);
  _previous = _current = _shown = {};
  // Lets `FollowNode` put a body that starts asleep in its place without waking it.
  _isJustPlaced = true;
  World().Add(*this);
  OnNodeChanged();
  MarkMassStale();
  // The colliders beneath are told last, when the solver body exists.
  for (Collider* collider : GetNode().GetComponentsInChildren<Collider>()) collider->OnNodeChanged();
}

void Body::OnDisable() {
  // Box2D destroys the joints attached to a body along with it, so they are invalidated while the
  // body still exists.
  for (Joint* joint : _joints) joint->Invalidate();
  // Walks a copy, so that the list itself may change as colliders detach.
  for (Collider* collider : std::vector(_colliders)) {
    collider->Detach();
    collider->OnNodeChanged();
  }
  World().Solver().DestroyBody(std::exchange(_solverBody, nullptr));
  World().MarkOrderStale();
}

void Body::OnNodeChanged() {
  // Only the first change since the last `FollowNode` registers the body; later ones find the mark
  // already set.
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
  // While there is no solver body the choice is merely stored, and `OnEnable` applies it.
  if (std::exchange(_isKinematic, kinematic) == kinematic || !_solverBody) return;
  _solverBody->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
  Halt(*_solverBody);
  _isJustPlaced = true;
  // `SetType` makes Box2D recompute the mass from the fixtures, which discards what `ApplyMass`
  // had set.
  MarkMassStale();
  for (Joint* joint : _joints) joint->Invalidate();
}

void Body::Freeze() {
  SetKinematic(true);
  // `SetKinematic` returns early for a body that is already kinematic, which may still be moving.
  if (_solverBody) Halt(*_solverBody);
}

bool Body::IsSleeping() const { return !_solverBody || !_solverBody->IsAwake(); }

b2Body* Body::Synced() {
  // Pending changes are applied first, so the caller sees the body as the node and the settings
  // have it. The result is null while the body is disabled.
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
  // The order of bodies depends on which lies above which, as `Show` reads the result of the one
  // above.
  if (std::exchange(_bodyAbove, above) != above) World().MarkOrderStale();

  const Pose pose{GetNode().Position2(), GetNode().Angle()};
  // A node that stands at `_shown` was put there by `Show`. That pose lies between two steps, so
  // copying it to the solver would drag the body back. A pose that is not usable leaves the solver
  // body where it is.
  if (pose == _shown || !IsUsablePoint(pose.position) || !IsUsable(pose.angle)) return;
  _solverBody->SetTransform(ToSolver(pose.position), Radians(pose.angle));
  if (!_startsAsleep || !_isJustPlaced) _solverBody->SetAwake(true);
  // Both ends of the blend are set, so that a body placed anew does not glide there from its old
  // position.
  _previous = _current = _shown = SolverPose();
  _isJustPlaced = true;
  for (Joint* joint : _joints) joint->Invalidate();
}

void Body::ApplyMass() {
  if (!std::exchange(_isMassStale, false) || !_solverBody) return;
  // Box2D gives a kinematic body no mass, but its size is still needed.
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
  // Inertia over mass is the squared radius of gyration. For mass 2, a unit square has 1/6; with
  // its centre 3 from the origin, the inertia passed on is 2 * (1/6 + 9), about 18.33, of which
  // the solver subtracts 18 and keeps 0.33.
  const float gyration = Bounded(solids.I / solids.mass * _inertiaScale, kLeastGyration + offset * kInertiaRounding);
  data.I = data.mass * (gyration + offset);
  _solverBody->SetMassData(&data);
  // Comes after `SetMassData`, since the extents are measured from the centre of mass that it
  // sets.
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
      // A circle of radius 0.5 whose middle is 2 from the centre of mass has a half width of 0.5
      // and a radius of 2.5.
      extent = {circle.m_radius, (circle.m_p - center).Length() + circle.m_radius};
    } else if (shape.GetType() == b2Shape::e_polygon) {
      const auto& polygon = static_cast<const b2PolygonShape&>(shape);
      extent.halfWidth = kMaxCoordinate;  // The circle within, about the centroid.
      for (int i = 0; i < polygon.m_count; ++i) {
        // The distance from the centroid to the nearest edge: a box of 2 by 4 gets 1 here, and
        // about 2.24 as its radius if the centre of mass is its middle.
        extent.halfWidth =
            std::min(extent.halfWidth, b2Dot(polygon.m_normals[i], polygon.m_vertices[i] - polygon.m_centroid));
        extent.radius = std::max(extent.radius, (polygon.m_vertices[i] - center).Length());
      }
      extent.halfWidth += polygon.m_radius;
      extent.radius += polygon.m_radius;
    } else {
      // Edges and chains have no thickness and may be long.
      extent = {0, kMaxCoordinate};
    }
  }
  // The thinnest piece and the farthest point count, and they may belong to different fixtures.
  _halfWidth = _extents.empty() ? kMaxCoordinate : std::ranges::min(_extents, {}, &Extent::halfWidth).halfWidth;
  _radius = _extents.empty() ? 0 : std::ranges::max(_extents, {}, &Extent::radius).radius;
}

// The motion expected in that time, in half widths of the piece for which it is largest. At a
// speed of 30 without spin, 0.02 seconds cover 0.6, which is 6 for a half width of 0.1.
float Body::WidthsCovered(float seconds) const {
  const float travel = _solverBody->GetLinearVelocity().Length() * seconds;
  const float turn = std::abs(_solverBody->GetAngularVelocity()) * seconds;
  float most = 0;
  for (const Extent& extent : _extents) {
    const float reach = travel + turn * extent.radius;
    // A piece without thickness counts as far as possible once it moves; at rest it adds nothing,
    // which also avoids 0 / 0.
    if (reach > 0) most = std::max(most, extent.halfWidth > 0 ? reach / extent.halfWidth : kMaxMagnitude);
  }
  return most;
}

// An upper bound for how far any point of the solids moves: speed 5, spin 2 and radius 0.5 give (5
// + 1) * 0.02 = 0.12 in one step.
float Body::Reach(float seconds) const {
  return (_solverBody->GetLinearVelocity().Length() + std::abs(_solverBody->GetAngularVelocity()) * _radius) * seconds;
}

void Body::BeforeStep() {
  if (!_isKinematic) return;
  // The velocity that arrives in exactly one step: from x = 1 to 1.1 in 0.02 seconds is 5 per
  // second.
  if (_targetPosition) SetVelocity((*_targetPosition - _current.position) / Time::kFixedDeltaTime);
  if (_targetAngle) SetAngularVelocity(Radians(DeltaAngle(_current.angle, *_targetAngle)) / Time::kFixedDeltaTime);
}

void Body::AfterStep() {
  _previous = std::exchange(_current, SolverPose());
  _isJustPlaced = false;
  // A target lasts for one step, and without this the body would coast on past it. A velocity set
  // without a target is left alone.
  if (std::exchange(_targetPosition, {}) && _isKinematic) _solverBody->SetLinearVelocity(b2Vec2_zero);
  if (std::exchange(_targetAngle, {}) && _isKinematic) _solverBody->SetAngularVelocity(0);
}

void Body::Show(float fraction) {
  // At a fraction of 0.25, a body that went from x = 2 to 4 is shown at 2.5. The last pose is
  // taken as it is, free of rounding.
  const Pose pose = fraction >= 1 ? _current
                                  : Pose{Lerp(_previous.position, _current.position, fraction),
                                         Lerp(_previous.angle, _current.angle, fraction)};
  // A body above that moves its node carries this one's along, which must then be put back.
  _hasMovedNode = std::exchange(_shown, pose) != pose || (_bodyAbove && _bodyAbove->_hasMovedNode);
  if (_hasMovedNode) GetNode().SetSimulatedPose(pose.position, pose.angle);
}

}  // namespace engine
