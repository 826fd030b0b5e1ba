/*
 * Joins the engine's list of services with the framework's own, each a name and a function that
 * starts it. The framework's entries go at the end, so additions here leave the engine's order as
 * it is.
 */
#include "framework/services.h"

#include "engine/core/slot.h"
#include "engine/scene/component_types.h"
#include "framework/components.h"
#include "framework/debug/debug_mode.h"
#include "framework/debug/version_info.h"
#include "framework/layout/screen_utils.h"
#include "framework/loading/loading.h"
#include "framework/localisation/sl.h"
#include "framework/panels/ui_anim_manager.h"
#include "framework/state/game_state_manager.h"
#include "framework/utilities/event_dispatcher.h"

namespace framework {

const engine::Services& Services() {
  // Built by the first call and kept for the life of the program; later calls return the same
  // list. The engine's list is copied, so appending does not alter it.
  static const engine::Services services = [] {
    engine::Services list = engine::EngineServices();
    list.insert(list.end(),
                {
                    {"framework components", [] { RegisterComponents(engine::Slot<engine::ComponentTypes>()); }},
                    {"version", VersionInfo::StartService},
                    {"debug mode", DebugMode::StartService},
                    {"localisation", Sl::StartService},
                    {"game state", GameStateManager::StartService},
                    {"screen record", ScreenUtils::StartService},
                    {"panels", UIAnimManager::StartService},
                    {"event dispatcher", EventDispatcher::StartService},
                    {"loading", Loading::StartService},
                });
    return list;
  }();
  return services;
}

}  // namespace framework
