#include "framework/components.h"

#include "framework/debug/debug_mode.h"
#include "framework/state/game_state_listener.h"
#include "framework/utilities/event_dispatcher.h"
#include "framework/utilities/object_pool.h"
#include "framework/utilities/shape_transform.h"

namespace framework {

void RegisterComponents(engine::ComponentTypes& types) {
  types.Add<GameStateManager, GameStateListener>();
  types.Add<EventDispatcher, ObjectPool, ShapeTransform>();
  types.Add<DebugMode, DebugModeListenner>();
}

}  // namespace framework
