#pragma once

#include "engine/physics/body.h"
#include "gameplay/world/explosive.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace gameplay {

class TimeScaleDependedAudio;

/// An explosive. A hard knock, its timer, an arrow or a neighbour's blast sets it off; its own blast then grows for a
/// moment, throwing bodies and hurting the figure.
class Bomb : public Explosive {
 public:
  static constexpr bool kSimulates = true;

  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void OnCollisionEnter(const engine::Collision& hit) override;

  /// Goes off now, unless it has gone off already.
  void Blow();
  /// What is seen and heard of the blast, which a replay shows as often as it passes the moment of the blast.
  void ShowBlow();
  /// Arms it, unless it is armed already.
  void DoBlow(float delay);
  void BlowDelayed() { DoBlow(_blowDelay); }

  /// Armed, or gone off.
  bool IsBlowed() const { return _isBlowed; }
  bool HasGoneOff() const { return _hasGoneOff; }

 private:
  void OnStartDismount();
  void SetVisible(bool visible) const;
  void Vanish();
  void ShowBlast();
  engine::Routine Blast(glm::vec2 center);
  void Strike(engine::Body& body, glm::vec2 center, float radius, float force) const;

  engine::Ref<engine::ParticleSystem> _blowParticles;  ///< The bomb's node lasts for their duration after the blast.
  engine::Ref<TimeScaleDependedAudio> _sound;
  float _triggerForce = 10;  ///< The contact speed that sets it off, and what a neighbour's blast has to match.
  float _blowForce = 100;    ///< The impulse at the centre.
  float _blowRadius = 15;
  float _blowTime = 0.1f;  ///< Seconds in which the blast grows to its radius.
  float _blowDelay = 0;    ///< Seconds from a hit to the blast.
  float _blowTimer = 0;    ///< If above 0, it goes off this long after the launch.
  float _cameraShake = 1;
  bool _isTNT = false;  ///< It counts for the TNT goal.

  bool _isBlowed = false;
  bool _hasGoneOff = false;
};

}  // namespace gameplay
