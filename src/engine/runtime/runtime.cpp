/*
 * Drives one run. The constructor starts the services and hooks the overlay into drawing, `Frame`
 * gives every part its turn in a fixed order, and the destructor clears the scene before the files
 * are settled. Physics advances in fixed steps within a frame, as many as the clock grants, and
 * the phases after it see interpolated positions.
 */
#include "engine/runtime/runtime.h"

#include "engine/animation/tween.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/time.h"
#include "engine/input/input_state.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/ui/overlay.h"
#include "engine/ui/pointer/pointer_router.h"

namespace engine {
namespace {

// The arguments are passed on without being moved from, because the same values serve every
// component.
template <class... Parameters, class... Arguments>
void Broadcast(void (Component::*hook)(Parameters...), Arguments... arguments) {
  for (Component* component : Slot<SceneGraph>().RunningComponents()) {
    if (component) component->Call(hook, arguments...);
  }
}

}  // namespace

Runtime::Runtime(const RunOptions& options, const Services& services) {
  StartServices(services, options);
  Drawing::Overlays().Subscribe(nullptr, [](Painter& painter) { Slot<Overlay>().Draw(painter); });
  Drawing::OverlaysHideWorld() = [] { return Slot<Overlay>().HidesScreen(); };
}

Runtime::~Runtime() {
  // `_slots` is destroyed only after this body, so whatever clearing sets off can still reach the
  // services.
  Slot<SceneGraph>().Clear(/*keptToo=*/true);
  SettleFiles();  // Nothing outlasts a run but its files, and those whole.
}

void Runtime::Frame(double seconds) {
  FrameClock& clock = Slot<FrameClock>();
  SceneGraph& graph = Slot<SceneGraph>();
  RoutineScheduler& routines = Slot<RoutineScheduler>();

  clock.BeginFrame(seconds);
  Slot<InputState>().BeginFrame();
  graph.RunStarts();
  Slot<PointerRouter>().Route();
  Slot<MainThreadQueue>().RunAll();

  // A frame may hold no step, one or several.
  while (clock.BeginStep()) {
    StepPhysics();
    clock.EndStep();
  }
  Physics::Interpolate(clock.StepFraction());

  graph.Run(Phase::Update);
  routines.Resume(Wait::Moment::Frame);
  Tweens::Advance(TweenClock::Game, Time::DeltaTime());
  Tweens::Advance(TweenClock::Unscaled, Time::UnscaledDeltaTime());
  graph.Run(Phase::Animate);
  graph.Run(Phase::LateUpdate);
  // Layout follows the last phase and precedes drawing, so the picture includes what `LateUpdate`
  // changed.
  Guarded("layout", [] { Slot<Overlay>().Refresh(); });
  if (const Camera* camera = Camera::Main()) Audio().Listener().position = camera->GetNode().Position2();
  Audio().Update(Time::UnscaledDeltaTime());
  Guarded("drawing", Drawing::Present);

  routines.Resume(Wait::Moment::EndOfFrame);
  graph.DestroyDoomed();
  Scenes::AdvanceLoads();
}

void Runtime::StepPhysics() {
  RoutineScheduler& routines = Slot<RoutineScheduler>();
  // A fraction of 1 puts bodies where the last step left them, not between two steps as the last
  // frame showed them, before `FixedUpdate` reads them.
  Physics::Interpolate(1);
  Slot<SceneGraph>().Run(Phase::FixedUpdate);
  const uint64_t beforeSolver = routines.Mark();
  Physics::Step();
  routines.Resume(Wait::Moment::PhysicsStep, beforeSolver);
  Tweens::Advance(TweenClock::PhysicsSteps, Time::kFixedDeltaTime);
}

void Runtime::SetPaused(bool paused) {
  // `std::exchange` gives the old value, so pausing twice calls the hooks once.
  if (std::exchange(_isPaused, paused) != paused) Broadcast(&Component::OnApplicationPause, paused);
}

void Runtime::Quit() {
  // The flag is set before the hooks run, so a hook that quits again causes no second broadcast.
  if (!std::exchange(_hasQuit, true)) Broadcast(&Component::OnApplicationQuit);
  SettleFiles();  // What quitting saved is on the disk before the application goes.
}

}  // namespace engine
