/*
 * Hands the component types of this namespace to the engine's registry, by type alone and in one
 * pass. A template argument has to be declared here, so a new component needs both its header
 * among the includes and its name in one of the calls. The calls only group related types; helpers
 * that are plain members of a component are not listed.
 */
#include "gameplay/components.h"

#include "gameplay/audio/engine_audio.h"
#include "gameplay/audio/hit_audio.h"
#include "gameplay/audio/music_manager.h"
#include "gameplay/background/color_listeners.h"
#include "gameplay/background/parallax.h"
#include "gameplay/background/parallax_back_generator.h"
#include "gameplay/doll/doll.h"
#include "gameplay/doll/doll_part.h"
#include "gameplay/doll/pose_hold.h"
#include "gameplay/effects/fire_works.h"
#include "gameplay/effects/particles_manager.h"
#include "gameplay/end_screen/coin_offer.h"
#include "gameplay/end_screen/end_screen.h"
#include "gameplay/forces/bouncy.h"
#include "gameplay/forces/dont_go_through_things.h"
#include "gameplay/forces/speed_boost.h"
#include "gameplay/forces/wind.h"
#include "gameplay/hazards/angular_velocity.h"
#include "gameplay/hazards/arrows_launcher.h"
#include "gameplay/hazards/bomb.h"
#include "gameplay/hazards/bow_turrel.h"
#include "gameplay/hazards/pendulum.h"
#include "gameplay/hazards/piston.h"
#include "gameplay/hazards/saw.h"
#include "gameplay/level/level_item.h"
#include "gameplay/level/prop.h"
#include "gameplay/level/prop_placeholder.h"
#include "gameplay/level/spawner.h"
#include "gameplay/ride/game.h"
#include "gameplay/ride/ride_controls.h"
#include "gameplay/ride/ride_finish.h"
#include "gameplay/ride/ride_shop.h"
#include "gameplay/score/goal_panel.h"
#include "gameplay/score/indicator.h"
#include "gameplay/score/score_element.h"
#include "gameplay/score/score_replay_element.h"
#include "gameplay/shop/free_coins_window.h"
#include "gameplay/shop/window.h"
#include "gameplay/vehicle/center_of_mass_setter.h"
#include "gameplay/vehicle/exhaust.h"
#include "gameplay/vehicle/vehicle.h"
#include "gameplay/vehicle/vehicle_replay_elements.h"
#include "gameplay/vehicle/vehicle_wheel.h"
#include "gameplay/world/ground.h"

namespace gameplay {

void RegisterComponents(engine::ComponentTypes& types) {
  types.Add<RideShop>();
  types.Add<Game, RideControls, RideFinish, RideHud, RideStage, PowerBar, FireWorks>();
  types.Add<FreeCoinsWindow, ScrollElement, Window>();
  // CameraFollow has no include of its own above, so its declaration comes in through one of the
  // other headers. Dropping an include that seems unneeded can therefore break a line here.
  types.Add<CameraFollow, Level, LevelItem, PropPlaceholder>();
  types.Add<CoinOffer, EndScreen, GoalPanel, Indicator, ScoreElement, ScorePanel, ScoreReplayElement>();
  types.Add<VehicleReplayElement, VehicleWheelReplayElement>();
  // Doll finds its DollPart components on the child nodes when it awakes. DollGrip, DollFlight and
  // DollInjuries are held by value inside Doll and so need no entry.
  types.Add<Doll, DollPart, PoseHold, DontGoThroughThings>();
  types.Add<CenterOfMassSetter, Exhaust, Vehicle, VehiclePart, VehicleWheel>();
  // GroundDedector is also required from code: DollGrip asks for one beside each joint that it
  // makes.
  types.Add<Ground, GroundDedector, ParticleElement, ParticlesManager>();
  types.Add<AngularVelocity, Arrow, ArrowsLauncher, Bomb, BowTurrel, Pendulum, Piston, Saw, Tripwire>();
  types.Add<Bouncy, Prop, Spawner, SpeedBoost, Wind>();
  types.Add<BackGroundColorListener, GroundColorListener, Parallax, ParallaxBackGenerator>();
  types.Add<EngineAudio, HitAudio, MusicManager, RandomAudio, TimeScaleDependedAudio>();
}

}  // namespace gameplay
