/*
 * Gathers the emitters below its node by lower-case name and hands them out through a static
 * lookup, which needs no reference to the manager.
 */
#include "gameplay/effects/particles_manager.h"

#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"

namespace gameplay {

void ParticlesManager::Awake() {
  auto& instance = engine::Singleton<ParticlesManager>();
  // The old manager goes with its whole node, so its emitters are replaced, not merged.
  if (instance) instance->GetNode().Destroy();
  instance = this;
  for (ParticleElement* element : GetNode().GetComponentsInChildren<ParticleElement>()) {
    // Of two emitters whose names differ only in case, the later one is kept.
    _elements[engine::ToLower(element->GetNode().Name())] = element;
  }
  engine::Scenes::KeepAcrossLoads(GetNode());
}

ParticleElement* ParticlesManager::Get(std::string_view particleName) {
  const ParticlesManager* instance = engine::Singleton<ParticlesManager>();
  if (!instance) return nullptr;
  const auto entry = instance->_elements.find(engine::ToLower(particleName));
  return entry == instance->_elements.end() ? nullptr : entry->second.Get();
}

}  // namespace gameplay
