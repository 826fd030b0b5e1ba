#include "frontend/components.h"

#include "frontend/replay_scene/controls_drawer.h"
#include "frontend/replay_scene/replay_scene.h"

namespace frontend {

void RegisterComponents(engine::ComponentTypes& types) { types.Add<ControlsDrawer, ReplayScene>(); }

}  // namespace frontend
