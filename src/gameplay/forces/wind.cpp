#include "gameplay/forces/wind.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "gameplay/world/body_part.h"

namespace gameplay {

void Wind::Describe(engine::Fields& fields) {
  fields.Add("force", _force);
  fields.Add("damage", _damage);
  fields.Add("random", _random);
}

void Wind::OnTriggerEnter(engine::Collider& other) {
  BodyPart* part = other.Find<BodyPart>();
  if (part && _damage > 0) part->Damage(_damage, {part->GetNode().Position()}, 1);
}

void Wind::OnTriggerStay(engine::Collider& other) {
  engine::Body* body = other.AttachedBody();
  if (!body || engine::Time::Scale() <= 0) return;
  const glm::vec2 gust = engine::Random().InBox({2, 2}) * glm::length(_force) * _random;
  // Along the zone's own axis, so that a fan on its side reaches as far as an upright one.
  const float reach = _collider->GetShape().Bounds().Height() * GetNode().Scale().y;
  const float share = 1 - engine::Clamp01(glm::distance(GetNode().Position2(), other.GetNode().Position2()) / reach);
  body->AddForce((GetNode().ToWorld().Vector(_force) + gust) * share);
}

}  // namespace gameplay
