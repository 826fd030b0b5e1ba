/*
 * Compares the body's position with that of the step before and, after a long enough move, casts a
 * ray along the way to find an obstacle it skipped.
 */
#include "gameplay/forces/dont_go_through_things.h"

#include "engine/physics/physics.h"

namespace gameplay {

void DontGoThroughThings::Describe(engine::Fields& fields) {
  fields.Add("layerMask", layerMask);
  fields.Add("skinWidth", skinWidth);
}

void DontGoThroughThings::Awake() {
  _body = &RequireComponent<engine::Body>();
  const glm::vec2 size = RequireComponent<engine::Collider>().Bounds().Size();
  // A collider of 2 by 1 gives 0.5; moves up to that length cast no ray.
  _minimumExtent = std::min(size.x, size.y) / 2;
}

void DontGoThroughThings::FixedUpdate() {
  if (_body->IsKinematic()) return _previousPosition.reset();

  const glm::vec2 position = _body->Position();
  if (_previousPosition && glm::distance(position, *_previousPosition) > _minimumExtent) {
    if (const auto hit = engine::Physics::Raycast(*_previousPosition, position, layerMask)) {
      const glm::vec2 direction = engine::Normalized(position - *_previousPosition);
      // With an extent of 0.5 and a skin of 0.1, the centre is put 0.45 short of the hit point.
      _body->SetPosition(hit->point - direction * _minimumExtent * (1 - skinWidth));
    }
  }
  _previousPosition = _body->Position();
}

}  // namespace gameplay
