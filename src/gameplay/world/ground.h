#pragma once

#include <string>

#include "engine/scene/component.h"

namespace gameplay {

/// A surface that counts as ground for the figure and the vehicle, and raises dust under a hard landing.
class Ground : public engine::Component {
 public:
  using Family = Ground;  ///< Contacts look for it in every landing.

  void Describe(engine::Fields& fields) override;
  void OnCollisionEnter(const engine::Collision& hit) override;

  void ShowDust(std::string_view parameters);

 private:
  std::string _particleName = "dust";
  float _minForceToParticle = 26;  ///< Of the impact's speed and the body's own together.
};

}  // namespace gameplay
