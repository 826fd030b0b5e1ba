/*
 * Enters the engine's own component classes, area by area, into the table by which data finds
 * them, and lets the UI add its widgets last. Two classes of one name make `Add` throw, so a clash
 * shows when services start.
 */
#include "engine/runtime/components.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/render/camera.h"
#include "engine/render/grid_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/components.h"

namespace engine {

void RegisterComponents(ComponentTypes& types) {
  types.Add<Camera, GridRenderer, ParticleSystem, ShapeRenderer, SpriteRenderer>();
  types.Add<ClipPlayer>();
  types.Add<Body, Collider, FixedJoint, HingeJoint>();
  types.Add<AudioSource>();
  RegisterWidgets(types);
}

}  // namespace engine
