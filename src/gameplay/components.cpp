#include "gameplay/components.h"

#include "gameplay/audio/engine_audio.h"
#include "gameplay/audio/hit_audio.h"
#include "gameplay/audio/music_manager.h"
#include "gameplay/doll/doll.h"
#include "gameplay/doll/doll_part.h"
#include "gameplay/doll/pose_hold.h"
#include "gameplay/effects/particles_manager.h"
#include "gameplay/forces/dont_go_through_things.h"
#include "gameplay/vehicle/center_of_mass_setter.h"
#include "gameplay/vehicle/vehicle.h"
#include "gameplay/vehicle/vehicle_replay_elements.h"
#include "gameplay/vehicle/vehicle_wheel.h"
#include "gameplay/world/ground.h"

namespace gameplay {

void RegisterComponents(engine::ComponentTypes& types) {
  types.Add<VehicleReplayElement, VehicleWheelReplayElement>();
  types.Add<Doll, DollPart, PoseHold, DontGoThroughThings>();
  types.Add<CenterOfMassSetter, Vehicle, VehiclePart, VehicleWheel>();
  types.Add<Ground, GroundDedector, ParticleElement, ParticlesManager>();
  types.Add<EngineAudio, HitAudio, MusicManager, RandomAudio, TimeScaleDependedAudio>();
}

}  // namespace gameplay
