#pragma once

#include <map>
#include <string>

#include "gameplay/effects/particle_element.h"

namespace gameplay {

/// The registry of the emitters below it, by their names in any letter case. The newest manager replaces the one
/// before, and serves later scenes that have none.
class ParticlesManager : public engine::Component {
 public:
  void Awake() override;

  /// Null if there is no such emitter.
  static ParticleElement* Get(std::string_view particleName);

 private:
  std::map<std::string, engine::Ref<ParticleElement>> _elements;
};

}  // namespace gameplay
