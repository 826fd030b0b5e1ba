/*
 * Recolours a level's ground pieces and the shared dust particles to match. Only pieces present at
 * the call are painted, so it has to run after the level is built.
 */
#include "gameplay/level/level_paint.h"

#include "engine/render/particle_system.h"
#include "gameplay/effects/particles_manager.h"
#include "gameplay/forces/bouncy.h"
#include "gameplay/hazards/piston.h"

namespace gameplay {
namespace {

constexpr float kDustShade = 2;

bool KeepsItsOwnColor(const engine::Node& piece) {
  return piece.GetComponent<Bouncy>() || piece.GetComponent<Piston>();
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
      // Only the hue and brightness follow the ground; the dust keeps its own transparency.
      particles.SetColor(ground.Shaded(kDustShade).WithAlpha(particles.GetColor().a));
    }
  }
}

}  // namespace gameplay
