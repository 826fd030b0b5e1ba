/*
 * Answers line and circle queries from the solver's broad phase. Each query first applies pending
 * scene changes through SyncedSolver, and line queries then ask the per-layer boxes whether a walk
 * of the tree is worth it. The walks report fixtures or single edges, not colliders, so the
 * visitors here reduce what they hear to one result for each collider, or to a single one.
 */
#include "engine/physics/physics.h"

#include "engine/core/slot.h"
#include "engine/physics/layer_fixtures.h"
#include "engine/physics/world.h"

namespace engine {
namespace {

const b2World& SyncedSolver() {
  World().Sync();
  return World().Solver();
}

bool IsOn(LayerMask layers, const b2Fixture& fixture) { return fixture.GetFilterData().categoryBits & layers.bits; }

/// False if the line from `from` to `to` can meet nothing on `layers`.
bool MayMeet(glm::vec2 from, glm::vec2 to, LayerMask layers) {
  // The box needs its lower corner first whichever way the line runs: from (3, 1) to (0, 5) it
  // spans (0, 1) to (3, 5).
  return Slot<LayerFixtures>().MayMeet(layers, b2AABB{ToSolver(glm::min(from, to)), ToSolver(glm::max(from, to))});
}

template <class Accept, class Visitor>
void ForEachInCircle(glm::vec2 center, float radius, Accept accept, Visitor visit) {
  if (!IsUsablePoint(center)) return;
  b2CircleShape circle;
  // A negative or NaN radius becomes 0, which tests the bare point, as OverlapPoint does.
  circle.m_radius = Bounded(radius, 0, kMaxCoordinate);
  ForEachOverlap(SyncedSolver(), circle, b2Transform(ToSolver(center), b2Rot(0)), accept, visit);
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(glm::vec2 from, glm::vec2 to, LayerMask layers) {
  // The line ends at the nearest hit so far, so that the solver passes over whatever lies beyond it. Of equally near
  // hits the first found is kept, as `RaycastAll` keeps it first.
  std::optional<RaycastHit> nearest;
  float nearestFraction = 1;
  // Has to come before MayMeet, which reads boxes of fixtures that the sync may move or remake.
  const b2World& solver = SyncedSolver();
  if (!MayMeet(from, to, layers)) return nearest;
  const float length = glm::distance(from, to);
  // Triggers are turned away before the cast, so they cannot shorten the line and hide a solid
  // collider behind them.
  const auto isSolid = [layers](b2Fixture& fixture) {
    return IsOn(layers, fixture) && !ColliderOf(fixture).IsTrigger();
  };
  ForEachCrossing(solver, from, to, isSolid,
                  [&](b2Fixture& fixture, glm::vec2 point, glm::vec2 normal, float fraction) {
                    const float distance = fraction * length;
                    if (!nearest || distance < nearest->distance) {
                      nearest = RaycastHit{&ColliderOf(fixture), point, normal, distance};
                      nearestFraction = fraction;
                    }
                    return nearestFraction;
                  });
  return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(glm::vec2 from, glm::vec2 to, LayerMask layers) {
  std::vector<RaycastHit> hits;
  const b2World& solver = SyncedSolver();
  if (!MayMeet(from, to, layers)) return hits;
  const auto isOnLayers = [layers](b2Fixture& fixture) { return IsOn(layers, fixture); };
  ForEachCrossing(solver, from, to, isOnLayers,
                  [&](b2Fixture& fixture, glm::vec2 point, glm::vec2 normal, float fraction) {
                    const RaycastHit hit{&ColliderOf(fixture), point, normal, fraction * glm::distance(from, to)};
                    // A collider made of several pieces or edges can be hit more than once; its
                    // nearest hit is the one kept.
                    const auto earlier = std::ranges::find(hits, hit.collider, &RaycastHit::collider);
                    if (earlier == hits.end()) {
                      hits.push_back(hit);
                    } else if (hit.distance < earlier->distance) {
                      *earlier = hit;
                    }
                  });
  // The walk comes in no useful order, and a stable sort leaves equally distant hits as they were
  // found.
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

std::vector<Collider*> Physics::OverlapCircle(glm::vec2 center, float radius, LayerMask layers) {
  std::vector<Collider*> found;
  ForEachInCircle(
      center, radius, [layers](const b2Fixture& fixture) { return IsOn(layers, fixture); },
      [&](b2Fixture& fixture) {
        Collider* collider = &ColliderOf(fixture);
        if (std::ranges::find(found, collider) == found.end()) found.push_back(collider);
      });
  return found;
}

Collider* Physics::FindInCircle(glm::vec2 center, float radius, const std::function<bool(const Collider&)>& test,
                                LayerMask layers) {
  Collider* found = nullptr;
  // The test runs before the exact overlap check, so it may be called for colliders that turn out
  // to lie outside the circle. It should not rely on their being inside or act on them.
  ForEachInCircle(
      center, radius, [&](b2Fixture& fixture) { return IsOn(layers, fixture) && test(ColliderOf(fixture)); },
      [&](b2Fixture& fixture) {
        found = &ColliderOf(fixture);
        // Ends the search at the first match, which need not be the nearest.
        return false;
      });
  return found;
}

void Physics::Step() { World().Step(); }

void Physics::Interpolate(float fraction) { World().Show(fraction); }

double Physics::SolverSeconds() { return World().SolverSeconds(); }

}  // namespace engine
