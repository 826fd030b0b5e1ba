#pragma once

#include "framework/widgets/ui_particles.h"

namespace framework {

/// Lets particles scatter, and then draws them in to a target: the coins that fly to the counter.
class ParticleLockAt : public engine::Component {
 public:
  /// Plays the particles at `start`, which may be in the world, or at the origin. `bursts`, if any, replace their own.
  void Emit(const engine::Node* start, engine::Node* end, std::span<const UIParticles::Burst> bursts = {},
            bool lookAtTarget = false);
  void SetTargetTransform(engine::Node* target) { _target = target; }

  float StartLifetime() const { return _particle->StartLifetime(); }
  void SetStartLifetime(float seconds) { _particle->SetStartLifetime(seconds); }

  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void LateUpdate() override;

  /// The oldest particle has ended. The argument is always 0.
  engine::Event<int> OnTarget;
  /// A particle has ended; with the number of those that were alive in this frame.
  engine::Event<int> OnEmitDone;

 private:
  void Steer(UIParticles::Particle& particle, glm::vec3 targetPosition) const;

  engine::Ref<engine::Node> _target;
  engine::Ref<UIParticles> _particle;
  float _lockAtTime = 1;           ///< The last seconds of its life, in which a particle closes in.
  float _distanceToKill = 0.025f;  ///< Pixels.
  float _posZ = 0;
  bool _isRotation = false;  ///< Whether particles turn to their heading,
  float _deltaAngle = 90;    ///< by how many degrees they are off it,
  float _drift = 10;         ///< and how quickly they turn.
};

}  // namespace framework
