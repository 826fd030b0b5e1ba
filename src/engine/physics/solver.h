#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <type_traits>

#include "engine/core/math.h"

// What the physics sources share about Box2D, which aborts on a number that it cannot use.
namespace engine {

class Collider;

inline constexpr float kMaxCoordinate = 1e5f;
inline constexpr float kMaxMagnitude = 1e12f;  ///< Of forces, torques and speeds.

inline b2Vec2 ToSolver(glm::vec2 vector) { return {vector.x, vector.y}; }
inline glm::vec2 FromSolver(b2Vec2 vector) { return {vector.x, vector.y}; }

/// False for NaN too.
inline bool IsUsable(float value, float limit = kMaxMagnitude) { return std::abs(value) <= limit; }
inline bool IsUsable(glm::vec2 v, float limit = kMaxMagnitude) { return IsUsable(v.x, limit) && IsUsable(v.y, limit); }
inline bool IsUsablePoint(glm::vec2 point) { return IsUsable(point, kMaxCoordinate); }
/// `value` within the range; NaN gives `least`.
inline float Bounded(float value, float least, float most = kMaxMagnitude) {
  return value > least ? std::min(value, most) : least;
}

inline Collider& ColliderOf(b2Fixture& fixture) { return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer); }

/// Calls `visit` with every fixture that overlaps `shape`; with a long outline, once for each edge that does. Only the
/// fixtures that `accept(fixture)` lets through are tested. A visitor may return false to end the search.
template <class Accept, class Visitor>
void ForEachOverlap(const b2World& world, const b2Shape& shape, const b2Transform& pose, Accept accept, Visitor visit) {
  struct Query {
    bool QueryCallback(int proxyId) {
      const auto& proxy = *static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
      b2Fixture& fixture = *proxy.fixture;
      if (fixture.GetShape() == &shape || !accept(fixture) ||
          !b2TestOverlap(&shape, 0, fixture.GetShape(), proxy.childIndex, pose, fixture.GetBody()->GetTransform())) {
        return true;
      }
      if constexpr (std::is_void_v<std::invoke_result_t<Visitor&, b2Fixture&>>) {
        visit(fixture);
        return true;
      } else {
        return visit(fixture);
      }
    }
    const b2BroadPhase& broadPhase;
    const b2Shape& shape;
    const b2Transform& pose;
    Accept& accept;
    Visitor& visit;
  } query{world.GetContactManager().m_broadPhase, shape, pose, accept, visit};
  b2AABB bounds;
  shape.ComputeAABB(&bounds, pose, 0);
  query.broadPhase.Query(&query, bounds);
}

/// Whether the solver can cast a line between the two points: they are usable, and not too close to give a direction.
inline bool IsCastable(glm::vec2 from, glm::vec2 to) {
  return IsUsablePoint(from) && IsUsablePoint(to) && glm::distance(from, to) > b2_linearSlop;
}

/// Calls `visit(fixture, point, normal, fraction)` for every fixture that a line enters, in no particular order, but
/// only tests those that `accept(fixture)` lets through. A visitor may return a fraction of the line to cut it short
/// there, and then hears of nothing beyond it; -1 keeps the line as it is.
template <class Accept, class Visitor>
void ForEachCrossing(const b2World& world, glm::vec2 from, glm::vec2 to, Accept accept, Visitor visit) {
  struct Query {
    float RayCastCallback(const b2RayCastInput& line, int proxyId) {
      const auto& proxy = *static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
      b2Fixture& fixture = *proxy.fixture;
      b2RayCastOutput output;
      if (!accept(fixture) || !fixture.RayCast(&output, line, proxy.childIndex)) return line.maxFraction;
      const b2Vec2 point = (1.0f - output.fraction) * line.p1 + output.fraction * line.p2;
      if constexpr (std::is_void_v<std::invoke_result_t<Visitor&, b2Fixture&, glm::vec2, glm::vec2, float>>) {
        visit(fixture, FromSolver(point), FromSolver(output.normal), output.fraction);
        return 1;
      } else {
        return visit(fixture, FromSolver(point), FromSolver(output.normal), output.fraction);
      }
    }
    const b2BroadPhase& broadPhase;
    Accept& accept;
    Visitor& visit;
  } query{world.GetContactManager().m_broadPhase, accept, visit};
  if (IsCastable(from, to)) {
    query.broadPhase.RayCast(&query, b2RayCastInput{ToSolver(from), ToSolver(to), 1});
  }
}

/// Whether a line enters `fixture`, as `ForEachCrossing` would find it.
inline bool Enters(const b2Fixture& fixture, glm::vec2 from, glm::vec2 to) {
  if (!IsCastable(from, to)) return false;
  const b2RayCastInput line{ToSolver(from), ToSolver(to), 1};
  b2AABB reach;
  reach.lowerBound = b2Min(line.p1, line.p2);
  reach.upperBound = b2Max(line.p1, line.p2);
  b2RayCastOutput output;
  for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child) {
    if (b2TestOverlap(fixture.GetAABB(child), reach) && fixture.RayCast(&output, line, child)) return true;
  }
  return false;
}

}  // namespace engine
