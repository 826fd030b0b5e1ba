/*
 * Simulates, emits and draws particles that share one vector per system. Each LateUpdate first
 * ages and moves what is out and then emits what the rate owes, so a newborn particle is first
 * moved a frame later. Draw leaves the particles unchanged and derives fade, tint and size from
 * their age. Emission takes its random numbers from the slot that StartService starts.
 */
#include "engine/render/particle_system.h"

#include "engine/core/slot.h"
#include "engine/core/time.h"
#include "engine/render/draw_sprites.h"

namespace engine {
namespace {

/// One stream for all systems, so that no two emit alike.
struct Scatter {
  RandomStream random;
};

struct Dot {
  Sprite sprite = Sprite::Load("Effects/Dot");
};

}  // namespace

void ParticleSystem::StartService() { StartSlot<Scatter>(); }

void ParticleSystem::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("startLifetime", startLifetime);
  fields.Add("startSpeed", startSpeed);
  fields.Add("startSize", startSize);
  fields.Add("duration", duration);
  fields.Add("loop", loop);
  fields.Add("playOnAwake", playOnAwake);
  fields.Add("burst", _burst);
  fields.Add("rate", _rate);
  fields.Add("maxParticles", _maxParticles);
  fields.Add("direction", _direction);
  fields.Add("spread", _spread);
  fields.Add("zone", _zone);
  fields.Add("lifetimeVariation", _lifetimeVariation);
  fields.Add("speedVariation", _speedVariation);
  fields.Add("sizeVariation", _sizeVariation);
  fields.Add("tints", _tints);
  fields.Add("gravity", _gravity);
  fields.Add("drag", _drag);
  fields.Add("spin", _spin);
  fields.Add("endSize", _endSize);
  fields.Add("endTint", _endTint);
  fields.Add("fadeIn", _fadeIn);
  fields.Add("fadeOut", _fadeOut);
  fields.Add("stretch", _stretch);
  fields.Add("sprite", _sprite);
}

void ParticleSystem::Start() {
  // A system that is already emitting, for instance because a parent's Play reached it, is not
  // started again, which would repeat its burst.
  if (playOnAwake && !_isEmitting) Play();
}

void ParticleSystem::LateUpdate() {
  if (_particles.empty() && !_isEmitting) return;  // As most systems are, most of the time.
  const float seconds = Time::DeltaTime();
  if (!_particles.empty()) Advance(seconds);
  if (!_isEmitting) return;
  // Whole particles are emitted and the fraction is carried over. At a rate of 50 and frames of
  // 0.03 seconds, 1.5 are owed: one comes out, and the 0.5 left makes it two in the next frame.
  _owed += _rate * seconds;
  Emit(int(_owed));
  _owed -= std::floor(_owed);
  _emissionTime += seconds;
  // The end of a period either starts the next one with a new burst or ends the emission.
  // Particles that are out are not touched.
  if (_emissionTime < duration) return;
  _emissionTime = 0;
  _isEmitting = loop;
  if (loop) Emit(_burst);
}

Rect ParticleSystem::Bounds() const {
  // Worked out only when the system may be drawn: particles move far more often than that in most runs.
  if (_particles.empty()) return {};
  // The size runs from 1 to `_endSize` times the start size, so the larger of the two covers the
  // whole life.
  const float growth = std::max(1.f, _endSize);
  Rect bounds = Covered(_particles.front(), growth, _stretch);
  for (size_t i = 1; i < _particles.size(); ++i) bounds = bounds.Including(Covered(_particles[i], growth, _stretch));
  return bounds;
}

void ParticleSystem::Draw(Painter& painter) const {
  // This has to be a copy: DrawParticle sets the painter's transform, and a reference would change
  // with the first particle.
  const Transform worldToPixels = painter.ToPixels();
  const Sprite& sprite = _sprite ? _sprite : Cache<Dot>().sprite;
  for (const Particle& particle : _particles) DrawParticle(painter, worldToPixels, sprite, particle);
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;  // As a steady rate asks in most frames.
  RandomStream& random = Slot<Scatter>().random;
  // A value of 1 with a variation of 0.4 gives 0.6 to 1; `centred(360)` gives -180 to 180.
  const auto varied = [&random](float value, float variation) { return value * (1 - variation * random.Value()); };
  const auto centred = [&random](float width) { return random.Range(-width, width) / 2; };
  // What does not fit under the maximum is dropped, not owed: with 390 out of 400, a burst of 50
  // adds 10.
  for (count = std::min(count, _maxParticles - ParticleCount()); count > 0; --count) {
    // The 90 degrees turn a direction of zero onto the node's y axis.
    const glm::vec2 heading = Direction(GetNode().Angle() + 90 + _direction + centred(_spread));
    // `age` is not named here and so starts at zero. `_spin` is a limit either way, hence the
    // doubled width for `centred`.
    _particles.push_back(Particle{.position = GetNode().ToWorld().Point(random.InBox(_zone)),
                                  .velocity = heading * varied(startSpeed, _speedVariation),
                                  .size = varied(startSize, _sizeVariation),
                                  .angle = _spin == 0 ? 0 : centred(360),
                                  .spin = centred(2 * _spin),
                                  .lifetime = varied(startLifetime, _lifetimeVariation),
                                  .color = _tints.empty() ? GetColor() : GetColor() * random.Pick(_tints)});
  }
}

void ParticleSystem::Play() {
  // Particles already out are kept, so playing a running system adds another burst to them.
  for (ParticleSystem* system : GetNode().GetComponentsInChildren<ParticleSystem>(Search::Active)) {
    system->_isEmitting = true;
    system->_emissionTime = 0;
    system->Emit(system->_burst);
  }
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : GetNode().GetComponentsInChildren<ParticleSystem>()) system->_isEmitting = false;
}

// Does not end the emission: a system that is still emitting fills up again.
void ParticleSystem::Clear() {
  for (ParticleSystem* system : GetNode().GetComponentsInChildren<ParticleSystem>()) system->_particles.clear();
}

// The exponential makes drag independent of the frame rate: with a drag of 1, two steps of half a
// second each keep 61% of the speed, together the same 37% as one step of a second.
void ParticleSystem::Advance(float seconds) {
  // One pass that drops the particles whose time is up and moves the rest.
  const float damping = std::exp(-_drag * seconds);
  const glm::vec2 fall(0, _gravity * seconds);
  auto kept = _particles.begin();
  for (Particle& old : _particles) {
    // Negated so that a particle with a lifetime of zero or NaN is dropped as well.
    if (!(old.age + seconds < old.lifetime)) continue;
    // `kept` never runs ahead of `old`, so only entries that have already been read are
    // overwritten, and the survivors keep their order.
    Particle& particle = *kept++;
    if (&particle != &old) particle = old;
    particle.age += seconds;
    particle.velocity = particle.velocity * damping - fall;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  _particles.erase(kept, _particles.end());
}

void ParticleSystem::DrawParticle(Painter& painter, const Transform& worldToPixels, const Sprite& sprite,
                                  const Particle& particle) const {
  const float life = Clamp01(particle.age / particle.lifetime);
  // With a fade-out of 0.4, a life of 0.8 gives an opacity of 0.5. The strict comparisons also
  // keep a fade of zero from being divided by.
  const float opacity = (life < _fadeIn ? life / _fadeIn : 1) * (1 - life < _fadeOut ? (1 - life) / _fadeOut : 1);
  const Color color = particle.color * Lerp(kWhite, _endTint, life);
  // The size changes fast at first and then settles: at half of the life, three quarters of the
  // change is done.
  const float size = particle.size * Lerp(1.f, _endSize, Clamp01(life * (2 - life)));
  const float angle = _stretch > 0 ? AngleOf(particle.velocity) : particle.angle;
  painter.SetTransform(worldToPixels * Transform::From(particle.position, angle));
  // The streak lengthens the local x axis, which the angle has turned along the velocity. A size
  // of 0.3 at speed 5 with a stretch of 0.1 is drawn 0.8 long and 0.3 wide.
  DrawSprite(painter, sprite, Rect::FromCenter({0, 0}, {size + glm::length(particle.velocity) * _stretch, size}),
             color.WithAlpha(color.a * opacity), Detail::Fleeting);
}

// A generous bound without a square root. Growing by the full size rather than half of it covers
// the corners at any angle, and the sum of the velocity's components is never less than its
// length.
Rect ParticleSystem::Covered(const Particle& particle, float growth, float stretch) {
  const float streak = (std::abs(particle.velocity.x) + std::abs(particle.velocity.y)) * stretch / 2;
  return Rect{particle.position, particle.position}.Grown(particle.size * growth + streak);
}

}  // namespace engine
