#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/widget.h"

namespace engine {
struct Playback;
}

namespace framework {

/// Bursts of sprites on a canvas. Unlike the world's particles they are drawn among the widgets and keep their pace
/// whatever the time scale. Once out, they do not follow the node.
class UIParticles : public engine::Widget {
 public:
  struct Burst {
    void Describe(engine::Fields& fields) {
      fields.Add("time", time);
      fields.Add("count", count);
    }

    float time = 0;  ///< Seconds after `Play`.
    int count = 0;
  };
  struct Particle {
    glm::vec3 position;  ///< In pixels, like the velocity and the size.
    glm::vec2 velocity;
    float size;
    float angle;
    float remainingLifetime;
  };

  /// Starts the bursts anew.
  void Play();
  bool IsStopped() const { return _pending.empty() && _particles.empty(); }
  void SetBursts(std::span<const Burst> bursts) { _bursts.assign(bursts.begin(), bursts.end()); }
  float StartLifetime() const { return _startLifetime; }
  void SetStartLifetime(float seconds) { _startLifetime = seconds; }
  /// The live ones, oldest first, for others to steer.
  std::span<Particle> Particles() { return _particles; }

  void Describe(engine::Fields& fields) override;
  void Update() override;
  void OnDisable() override;
  void Draw(engine::Painter& painter, const engine::Rect& area, const engine::Color& tint) override;

 private:
  void Emit(int count);

  engine::Sprite _sprite;
  engine::Sound _sound;  ///< Heard at each `Play`.
  std::vector<Burst> _bursts;
  int _maxParticles = 100;
  float _startLifetime = 5;
  float _startSpeed = 600;  ///< At most, in canvas units a second.
  float _startSize = 56;    ///< At most, in canvas units.
  float _spread = 360;      ///< Degrees about the node's x axis, both sides together.
  float _drag = 0;          ///< Per second.

  std::vector<Burst> _pending;  ///< Their times count down.
  std::vector<Particle> _particles;
  std::shared_ptr<engine::Playback> _playback;
  engine::RandomStream _random;  ///< Its own, so that an effect never changes a ride.
};

}  // namespace framework
