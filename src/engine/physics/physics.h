#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

namespace engine {

struct RaycastHit {
  Collider* collider;
  glm::vec2 point;
  glm::vec2 normal;
  float distance;
};

/// Questions to the physical world, as it is after the last step and with everything that was moved since.
class Physics {
 public:
  /// The first collider, other than a trigger, that the line from `from` to `to` enters.
  static std::optional<RaycastHit> Raycast(glm::vec2 from, glm::vec2 to, LayerMask layers = {});
  /// Every collider that it enters, triggers too, the nearest first.
  static std::vector<RaycastHit> RaycastAll(glm::vec2 from, glm::vec2 to, LayerMask layers = {});
  /// Every collider within `radius` of `center`, triggers too, each once.
  static std::vector<Collider*> OverlapCircle(glm::vec2 center, float radius, LayerMask layers = {});
  /// The first collider found within `radius` of `center` that `test` accepts, or null. Where few colliders matter, it
  /// is far cheaper than looking through `OverlapCircle`, since the others are never tested against the circle.
  static Collider* FindInCircle(glm::vec2 center, float radius, const std::function<bool(const Collider&)>& test,
                                LayerMask layers = {});
  static std::vector<Collider*> OverlapPoint(glm::vec2 point, LayerMask layers = {}) {
    return OverlapCircle(point, 0, layers);
  }

  // The runtime's side.

  static void Step();
  /// Puts the nodes of bodies between their last two poses; 1 is the latest.
  static void Interpolate(float fraction);
  /// Real time spent inside the solver so far, for benchmarks.
  static double SolverSeconds();
};

}  // namespace engine
