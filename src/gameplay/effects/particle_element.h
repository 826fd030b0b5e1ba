#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace gameplay {

/// An emitter that is moved to wherever a burst is wanted, and scales the burst by its strength.
class ParticleElement : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;

  void Emit(glm::vec3 position, float angle, float strength);

  /// Particles in a burst of strength 1.
  int EmissionCount() const { return _emissionCount; }
  void SetEmissionCount(int count) { _emissionCount = count; }

 private:
  int _emissionCount = 10;
  float _maxStrength = 5;
  bool _affectCount = true;
  bool _affectLifeTime = true;
  bool _affectSpeed = true;
  bool _affectSize = true;

  engine::Ref<engine::ParticleSystem> _particle;
  float _origLifeTime = 0;
  float _origSpeed = 0;
  float _origSize = 0;
};

}  // namespace gameplay
