/*
 * Gives the ground pieces of a level one colour and tints the dust to match, leaving alone the
 * pieces whose colour belongs to their kind.
 */
#include "gameplay/world/level_paint.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "gameplay/effects/particles_manager.h"
#include "gameplay/world/ground.h"

namespace gameplay {
namespace {

constexpr float kDustShade = 2;

bool KeepsItsOwnColor(const engine::Node& piece) {
  return std::ranges::any_of(piece.Components(), [](const auto& component) {
    // Matched by the registered type name, so renaming either component there would let it be
    // painted over.
    return component->GetType().name == "Bouncy" || component->GetType().name == "Piston";
  });
}

}  // namespace

void PaintLevel(engine::Node& level, engine::Color ground) {
  for (const Ground* piece : level.GetComponentsInChildren<Ground>()) {
    auto* renderer = piece->GetComponent<engine::Renderer>();
    if (renderer && !KeepsItsOwnColor(piece->GetNode())) renderer->SetColor(ground);
  }
  for (const char* name : {"Dust", "WheelDust"}) {
    if (const ParticleElement* dust = ParticlesManager::Get(name)) {
      auto& particles = dust->RequireComponent<engine::ParticleSystem>();
      // The alpha is carried over from the particles, so repainting changes their hue but not how
      // transparent they are.
      particles.SetColor(ground.Shaded(kDustShade).WithAlpha(particles.GetColor().a));
    }
  }
}

}  // namespace gameplay
