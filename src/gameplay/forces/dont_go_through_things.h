#pragma once

#include <optional>

#include "engine/physics/body.h"
#include "engine/physics/layers.h"

namespace gameplay {

/// Puts a fast body back in front of whatever it passed through during the last step.
class DontGoThroughThings : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void FixedUpdate() override;

  engine::LayerMask layerMask;
  float skinWidth = 0.1f;  ///< The share of the body's extent that may stay inside the obstacle.

 private:
  engine::Ref<engine::Body> _body;
  float _minimumExtent = 0;
  std::optional<glm::vec2> _previousPosition;  ///< None while the body is kinematic, and may be put anywhere.
};

}  // namespace gameplay
