/*
 * Turns the speed of a collision into the volume of a random clip.
 */
#include "gameplay/audio/hit_audio.h"

#include "engine/physics/collider.h"
#include "gameplay/world/body_part.h"

namespace gameplay {

void HitAudio::Describe(engine::Fields& fields) {
  RandomAudio::Describe(fields);
  fields.Add("minForceToSound", _minForceToSound);
  fields.Add("maxForceToSound", _maxForceToSound);
}

void HitAudio::OnCollisionEnter(const engine::Collision& hit) {
  if (hit.collider.Find<BodyPart>()) return;  // The figure has sounds of its own.
  const float speed = glm::length(hit.relativeVelocity);
  // With the defaults, a speed of 9 is silent, 15 plays at 15 / 30 = 0.5, and 45 at 1.5.
  if (speed >= _minForceToSound) Play(speed / _maxForceToSound);
}

}  // namespace gameplay
