#include "framework/widgets/ui_particles.h"

#include "engine/audio/mixer.h"
#include "engine/core/time.h"
#include "engine/render/draw_sprites.h"

namespace framework {
namespace {

constexpr float kLeastSpeed = 0.3f;  ///< As a share of the start value, like the next.
constexpr float kLeastSize = 0.75f;
constexpr float kGrowTime = 0.1f;  ///< Seconds in which a new particle reaches its size.

}  // namespace

void UIParticles::Describe(engine::Fields& fields) {
  fields.Add("sprite", _sprite);
  fields.Add("sound", _sound);
  fields.Add("bursts", _bursts);
  fields.Add("maxParticles", _maxParticles);
  fields.Add("startLifetime", _startLifetime);
  fields.Add("startSpeed", _startSpeed);
  fields.Add("startSize", _startSize);
  fields.Add("spread", _spread);
  fields.Add("drag", _drag);
}

void UIParticles::Play() {
  if (!GetNode().IsActive()) return;
  _pending = _bursts;
  if (_sound) _playback = engine::Audio().Start({_sound, std::make_shared<engine::Emitter>()});
}

void UIParticles::Update() {
  const float seconds = engine::Time::UnscaledDeltaTime();
  for (Particle& particle : _particles) {
    particle.position += glm::vec3(particle.velocity * seconds, 0);
    particle.velocity *= std::exp(-_drag * seconds);
    particle.remainingLifetime -= seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });

  for (Burst& burst : _pending) {
    burst.time -= seconds;
    if (burst.time < 0) Emit(burst.count);
  }
  std::erase_if(_pending, [](const Burst& burst) { return burst.time < 0; });
}

void UIParticles::OnDisable() {
  _pending.clear();
  _particles.clear();
}

void UIParticles::Emit(int count) {
  const engine::Node& node = GetNode();
  const float pixelsPerUnit = node.Scale().x;
  for (int i = 0; i < count && int(_particles.size()) < _maxParticles; ++i) {
    const glm::vec2 direction = engine::Direction(node.Angle() + _spread * _random.Range(-0.5f, 0.5f));
    const float speed = _startSpeed * pixelsPerUnit * _random.Range(kLeastSpeed, 1);
    const float size = _startSize * pixelsPerUnit * _random.Range(kLeastSize, 1);
    _particles.push_back({node.Position(), direction * speed, size, 0, _startLifetime});
  }
}

void UIParticles::Draw(engine::Painter& painter, const engine::Rect&, const engine::Color& tint) {
  for (const Particle& particle : _particles) {
    const float size = particle.size * engine::Clamp01((_startLifetime - particle.remainingLifetime) / kGrowTime);
    if (size <= 0) continue;
    painter.SetTransform(engine::Transform::From(particle.position, particle.angle));
    engine::DrawSprite(painter, _sprite, engine::Rect::FromCenter({0, 0}, glm::vec2(size)), tint);
  }
}

}  // namespace framework
