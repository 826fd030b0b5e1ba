#pragma once

#include "engine/render/camera.h"

namespace gameplay {

/// A piece of the background that seems far away because it goes some of the way with the camera, and with its zoom.
class Parallax : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Start() override;
  void LateUpdate() override;

  /// From -1 to 1. At 0 it stays put, and at 1 it is fixed to the screen.
  float Strength() const { return _strength; }
  void SetStrength(float strength) { _strength = std::clamp(strength, -1.f, 1.f); }
  /// How much deeper it is drawn at strength 1.
  float ZCoeff() const { return _zCoeff; }
  void SetZCoeff(float coefficient) { _zCoeff = coefficient; }

 private:
  float _strength = 0;
  float _zCoeff = 0;

  glm::vec3 _originPosition{0};
  glm::vec2 _originScale{1};
  engine::Ref<engine::Camera> _camera;
  float _cameraOriginOrtho = 0;
  glm::vec2 _cameraOriginPosition{0};
};

}  // namespace gameplay
