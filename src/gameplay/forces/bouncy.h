#pragma once

#include "engine/physics/body.h"

namespace gameplay {

/// A pad that throws whatever lands on it away from its centre.
class Bouncy : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCollisionEnter(const engine::Collision& hit) override { AddForce(hit); }

  void AddForce(const engine::Collision& hit);
  engine::Routine Blow(glm::vec2 force, engine::Ref<engine::Body> body, int frames) const;

 private:
  float _bounceForce = 3000;  ///< Per unit of distance from the pad's centre.
  engine::ForceMode _forceMode = engine::ForceMode::Force;
  int _bounceFrames = 5;  ///< Physics steps over which the push fades out.
};

}  // namespace gameplay
