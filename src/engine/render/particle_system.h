#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Emits particles along its node's y axis. Once out they live in the world, on game time. Each keeps the colour that
/// the system had when it was born. They draw on a random stream of their own, and so never change a run.
class ParticleSystem : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void LateUpdate() override;
  Rect Bounds() const override;
  void Draw(Painter& painter) const override;
  static void StartService();

  void Emit(int count);
  /// Starts the burst and the steady emission anew. These three also reach the systems below this one.
  void Play();
  /// Ends the emission; what is out lives on.
  void Stop();
  void Clear();

  bool IsEmitting() const { return _isEmitting; }
  int ParticleCount() const { return int(_particles.size()); }

  float startLifetime = 1;  ///< Seconds.
  float startSpeed = 5;     ///< Units a second.
  float startSize = 0.3f;   ///< Across.
  float duration = 1;       ///< Of the emission, in seconds.
  bool loop = false;
  bool playOnAwake = false;

 private:
  struct Particle {
    glm::vec2 position;
    glm::vec2 velocity;
    float size;
    float angle;
    float spin;
    float age;
    float lifetime;
    Color color;
  };

  void Advance(float seconds);
  void DrawParticle(Painter& painter, const Transform& worldToPixels, const Sprite& sprite,
                    const Particle& particle) const;
  /// What a particle may cover as it is drawn: `growth` is the most that its size grows, `stretch` how far it streaks.
  static Rect Covered(const Particle& particle, float growth, float stretch);

  int _burst = 0;   ///< Particles at the start of the emission.
  float _rate = 0;  ///< Particles a second during it.
  int _maxParticles = 400;
  float _direction = 0;  ///< Degrees from the node's y axis.
  float _spread = 360;   ///< Degrees, both sides together.
  glm::vec2 _zone{0};    ///< The box about the node in which particles are born.
  // Each of these takes up to that share off the start value, at random.
  float _lifetimeVariation = 0.4f;
  float _speedVariation = 0.6f;
  float _sizeVariation = 0.5f;
  std::vector<Color> _tints;  ///< If there are any, each particle's colour is multiplied by one of them.

  float _gravity = 0;     ///< Units a second squared, downwards.
  float _drag = 0;        ///< Per second.
  float _spin = 0;        ///< At most, in degrees a second either way.
  float _endSize = 1;     ///< As a share of the start size.
  Color _endTint;         ///< What the colour has been multiplied by at the end.
  float _fadeIn = 0;      ///< The share of its life over which a particle appears,
  float _fadeOut = 0.4f;  ///< and over which it disappears.
  float _stretch = 0;     ///< Seconds of travel by which it is drawn longer, along its way.
  Sprite _sprite;         ///< Without one, particles are round.

  std::vector<Particle> _particles;
  bool _isEmitting = false;
  float _emissionTime = 0;
  float _owed = 0;  ///< The part of a particle that the rate has left over.
};

}  // namespace engine
