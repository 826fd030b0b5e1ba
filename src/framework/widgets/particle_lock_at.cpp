#include "framework/widgets/particle_lock_at.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace framework {
namespace {

constexpr float kArrivalLifetime = 0.1f;  ///< With no more seconds than this left, a particle counts as arrived.

glm::vec2 OnScreen(const engine::Node& node) {
  const engine::Camera* camera = engine::Camera::Main();
  const bool isInWorld = camera && !node.GetComponentInParent<engine::Canvas>();
  return isInWorld ? camera->WorldToScreen(node.Position2()) : node.Position2();
}

}  // namespace

void ParticleLockAt::Describe(engine::Fields& fields) {
  fields.Add("target", _target);
  fields.Add("particle", _particle);
  fields.Add("drift", _drift);
  fields.Add("deltaAngle", _deltaAngle);
  fields.Add("lockAtTime", _lockAtTime);
  fields.Add("distanceToKill", _distanceToKill);
  fields.Add("isRotation", _isRotation);
  fields.Add("posZ", _posZ);
}

void ParticleLockAt::Awake() {
  if (!_particle) _particle = &RequireComponent<UIParticles>();
}

void ParticleLockAt::Emit(const engine::Node* start, engine::Node* end, std::span<const UIParticles::Burst> bursts,
                          bool lookAtTarget) {
  engine::Node& node = GetNode();
  node.SetPosition(start ? OnScreen(*start) : glm::vec2(0));
  if (lookAtTarget && end) node.SetAngle(engine::AngleOf(OnScreen(*end) - node.Position2()));
  _target = end;
  if (!bursts.empty()) _particle->SetBursts(bursts);
  _particle->Play();
}

void ParticleLockAt::LateUpdate() {
  if (!_target || _particle->IsStopped()) return;
  const glm::vec3 targetPosition(OnScreen(*_target), _posZ);
  GetNode().SetLocalPosition(glm::vec3(glm::vec2(GetNode().LocalPosition()), _target->Position().z));

  const size_t alive = _particle->Particles().size();
  for (size_t i = 0; i < _particle->Particles().size(); ++i) {  // A handler may switch the particles off.
    UIParticles::Particle& particle = _particle->Particles()[i];
    if (particle.remainingLifetime < _lockAtTime * StartLifetime()) Steer(particle, targetPosition);
    if (particle.remainingLifetime > kArrivalLifetime) continue;
    particle.remainingLifetime = 0;
    OnEmitDone.Raise(int(alive));
    if (i == 0) OnTarget.Raise(0);
  }
}

void ParticleLockAt::Steer(UIParticles::Particle& particle, glm::vec3 targetPosition) const {
  const float pull = engine::Clamp01((_lockAtTime - particle.remainingLifetime) / _lockAtTime);
  particle.position = engine::Lerp(particle.position, targetPosition, pull);
  const glm::vec3 heading = targetPosition - particle.position;
  if (_isRotation) {
    const float angle = engine::AngleOf({heading.x, -heading.y}) + _deltaAngle;
    const float blend = engine::Clamp01(pull * engine::Time::UnscaledDeltaTime() * _drift);
    particle.angle += engine::DeltaAngle(particle.angle, angle) * blend;
  }
  if (glm::length(heading) <= _distanceToKill) particle.remainingLifetime = 0;
}

}  // namespace framework
