/*
 * Paints a prop that contains ground with the player's chosen ground colour, brightened by a
 * quarter, so a channel of 0.4 becomes 0.5. The colour is read once, in Awake; particle systems
 * are left alone.
 */
#include "gameplay/level/prop.h"

#include "data/registry/app.h"
#include "engine/render/particle_system.h"
#include "gameplay/world/ground.h"

namespace gameplay {
namespace {

constexpr float kShade = 1.25f;

}  // namespace

void Prop::Awake() {
  if (!GetNode().GetComponentInChildren<Ground>()) return;
  const engine::Color ground = data::Palette::At(data::App::GroundColors(), data::App::UserData().GroundColor.Value());
  for (engine::Renderer* renderer : GetNode().GetComponentsInChildren<engine::Renderer>()) {
    if (!dynamic_cast<engine::ParticleSystem*>(renderer)) renderer->SetColor(ground * kShade);
  }
}

}  // namespace gameplay
