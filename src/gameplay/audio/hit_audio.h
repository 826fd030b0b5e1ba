#pragma once

#include "gameplay/audio/random_audio.h"

namespace gameplay {

/// The knock of a prop that hits something, the louder the faster.
class HitAudio : public RandomAudio {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCollisionEnter(const engine::Collision& hit) override;

 private:
  float _minForceToSound = 10;  ///< The relative speed, in units per second, below which a hit is silent.
  float _maxForceToSound = 30;  ///< The speed that gives full volume; faster hits are louder still.
};

}  // namespace gameplay
