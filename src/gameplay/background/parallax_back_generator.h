#pragma once

#include "engine/assets/template.h"
#include "engine/scene/component.h"

namespace gameplay {

/// Scatters the player's background element at many depths. The farther ones are smaller, paler and closer together.
class ParallaxBackGenerator : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;

 private:
  engine::Template _layer;  ///< With a `Parallax`.
  glm::vec2 _zone{10, 10};  ///< The corner opposite this node of the box that layers of strength 0 would fill.
  float _zoneCoeff = 0.2f;  ///< The share of it that is left at strength 1.
  float _zCoeff = 10;
  float _min = 0.5f;  ///< The range of the strengths.
  float _max = 0.9f;
  int _count = 100;
};

}  // namespace gameplay
