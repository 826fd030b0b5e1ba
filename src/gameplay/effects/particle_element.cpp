/*
 * Reuses one particle system for all bursts: Emit moves it to the spot, scales its settings by the
 * strength and releases the particles at once. The scaling starts from the values that Awake
 * stored, so Awake must have run first.
 */
#include "gameplay/effects/particle_element.h"

#include "engine/render/particle_system.h"

namespace gameplay {

void ParticleElement::Describe(engine::Fields& fields) {
  fields.Add("emissionCount", _emissionCount);
  fields.Add("maxStrength", _maxStrength);
  fields.Add("affectCount", _affectCount);
  fields.Add("affectLifeTime", _affectLifeTime);
  fields.Add("affectSpeed", _affectSpeed);
  fields.Add("affectSize", _affectSize);
}

void ParticleElement::Awake() {
  _particle = &RequireComponent<engine::ParticleSystem>();
  _particle->playOnAwake = false;
  // Emit overwrites these settings. Scaling them in place would add up: two bursts of strength 2
  // would make the second four times as large.
  _origLifeTime = _particle->startLifetime;
  _origSpeed = _particle->startSpeed;
  _origSize = _particle->startSize;
}

void ParticleElement::Emit(glm::vec3 position, float angle, float strength) {
  // The emitter keeps its own depth: all its particles are drawn there, those already out too.
  GetNode().SetPosition(glm::vec2(position));
  GetNode().SetAngle(angle);
  // With the default limit of 5 and count of 10, a strength of 7 releases 50 particles. One of
  // 0.04 rounds to none.
  strength = std::clamp(strength, 0.f, _maxStrength);
  const auto scaled = [strength](bool affected, float value) { return affected ? value * strength : value; };
  _particle->startLifetime = scaled(_affectLifeTime, _origLifeTime);
  _particle->startSpeed = scaled(_affectSpeed, _origSpeed);
  _particle->startSize = scaled(_affectSize, _origSize);
  _particle->Emit(engine::RoundToInt(scaled(_affectCount, float(_emissionCount))));
}

}  // namespace gameplay
