/*
 * Lists the engine's services in the order they depend on each other, and starts them. Each entry
 * pairs a name with a function that takes either nothing or the run's options, and most of them
 * create a slot that later entries may use. `StartServices` checks the names asked for, then walks
 * the list, so a partial run keeps the list's order.
 */
#include "engine/runtime/services.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/animation/tween.h"
#include "engine/assets/resources.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input_state.h"
#include "engine/physics/layer_fixtures.h"
#include "engine/physics/world.h"
#include "engine/render/device/device.h"
#include "engine/render/drawing.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "engine/runtime/components.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component_types.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "engine/storage/committer.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/overlay.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Wraps `StartSlot` for services that need no options. It drops the returned reference, as
// `Service` takes only functions that return nothing.
template <class T>
void Make() {
  StartSlot<T>();
}

}  // namespace

const Services& EngineServices() {
  // Built on the first call and kept. The lambdas capture nothing, which lets them become the
  // plain function pointers of `Service`; their parameters choose between its two constructors.
  static const Services services{
      {"log", [](const RunOptions& options) { Slot<LogStream>().SetEcho(options.echo); }},
      // The home comes before the log's file: a copy that finds the home taken must leave the log of the one that
      // has it alone. Everything after is in the file.
      {"folders", [](const RunOptions& options) { Folders::StartService(options.home, options.applicationId); }},
      {"log file",
       [](const RunOptions& options) {
         if (!options.logFile.empty()) Slot<LogStream>().KeepIn(options.logFile);
       }},
      {"file commits", Committer::StartService},
      {"application", Application::StartService},
      {"random", [](const RunOptions& options) { StartSlot<RandomStream>().Seed(options.seed); }},
      {"wall clock",
       [](const RunOptions& options) {
         WallClock& clock = StartSlot<WallClock>();
         // Without a simulated start the clock stays as it was made.
         if (options.simulatedStart) clock.Simulate(*options.simulatedStart);
       }},
      {"frame clock", Make<FrameClock>},
      {"screen", [](const RunOptions& options) { Screen::StartService(options.screenSize); }},
      {"audio", [](const RunOptions& options) { StartSlot<Mixer>().Connect(AudioDevice::Open(options.audio)); }},
      {"preferences",
       [](const RunOptions& options) {
         // `Folders::Data` is asked only when there is a home; without one, preferences get no
         // path at all.
         Preferences::StartService(options.home.empty() ? std::nullopt
                                                        : std::optional(Folders::Data() / "preferences.db"));
       }},
      {"resources", [](const RunOptions& options) { Resources::StartService(options.assets); }},
      {"component types", [] { RegisterComponents(StartSlot<ComponentTypes>()); }},
      {"scenes", Scenes::StartService},
      {"singletons", Make<Singletons>},
      {"routines", Make<RoutineScheduler>},
      {"tweens", Make<Tweens>},
      {"physics", Make<PhysicsWorld>},
      {"layer fixtures", Make<LayerFixtures>},
      {"input", Make<InputState>},
      {"render device", Make<Device>},
      {"renderers", Renderer::StartService},
      {"particles", ParticleSystem::StartService},
      {"layout", RectTransform::StartService},
      {"overlay", Make<Overlay>},
      {"pointer", Make<PointerRouter>},
      {"buttons", Button::StartService},
      {"drawing", Drawing::StartService},
  };
  return services;
}

// Asked for "screen" and "random", it starts "random" first, because that comes earlier in the
// list. A name given twice still starts its service once. Services that the named ones rely on are
// not added, so the caller must name them too.
void StartServices(const Services& services, const RunOptions& options, const std::vector<std::string_view>& only) {
  // All names are checked before anything starts, so an unknown one leaves no run half started.
  for (const std::string_view name : only) {
    if (std::ranges::find(services, name, &Service::name) == services.end()) {
      throw std::invalid_argument("There is no service \"" + std::string(name) + "\"");
    }
  }
  for (const Service& service : services) {
    if (!only.empty() && std::ranges::find(only, service.name) == only.end()) continue;
    // Each constructor sets one of the two pointers, so a null `start` means that the service
    // wants the options.
    service.start ? service.start() : service.startWith(options);
  }
}

}  // namespace engine
