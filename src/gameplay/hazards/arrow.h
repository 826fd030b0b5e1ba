#pragma once

#include "engine/physics/collider.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Template;
}  // namespace engine

namespace gameplay {

class Bomb;

/// Flies along its own negative x axis, and sticks in what it hits. A `Bomb` on its node is its head.
class Arrow : public engine::Component {
 public:
  /// Copies of `source` below `parent`, named from "arrow1" on: replays address them so.
  static std::vector<engine::Ref<Arrow>> Create(const engine::Template& source, int count, engine::Node* parent);

  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void Shoot();
  /// Sticks it into `other`, unless that is something that arrows pass.
  void Attach(engine::Collider& other);
  bool IsFlying() const { return _isFlying; }

  void PlayShootSound();
  void PlayHitSound();

 private:
  void Advance(float distance);
  void Home(glm::vec2 target);
  void LookAhead();
  bool Passes(const engine::Collider& other) const;
  void StickIn(const engine::Collider& other);
  glm::vec2 LineOfFlight() const { return engine::Normalized(GetNode().Position2() - _shootPosition); }

  float _mass = 0.5f;  ///< Once it sticks.
  float _speed = 200;  ///< Units per second; also what the push and the damage are multiples of.
  bool _autoAim = false;
  float _autoAimSpeed = 0;  ///< One over the smoothing time of its turns.
  float _forceMultiplier = 1;
  float _damageMultiplier = 1;
  float _breakForce = 200;  ///< The force, or the torque, that pulls it out again.
  engine::Ref<engine::AudioSource> _shootSound;
  engine::Ref<engine::AudioSource> _hitSound;
  /// It burns while the arrow is in flight. One that was never shot leaves it to whatever else drives it.
  engine::Ref<engine::ParticleSystem> _trail;

  engine::Ref<engine::Collider> _collider;
  engine::Ref<Bomb> _bomb;
  glm::vec2 _shootPosition{0};
  bool _isFlying = false;
  bool _wasShot = false;
};

}  // namespace gameplay
