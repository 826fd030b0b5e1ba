#include "frontend/components.h"

#include "frontend/custom_levels/custom_level_scroll_element.h"
#include "frontend/custom_levels/custom_level_select_panel.h"
#include "frontend/custom_levels/custom_levels_screen.h"
#include "frontend/customization/customization_screen.h"
#include "frontend/customization/list_field.h"
#include "frontend/levels/level_scroll_element.h"
#include "frontend/levels/level_select_panel.h"
#include "frontend/levels/levels_screen.h"
#include "frontend/main_screen/editor_lock.h"
#include "frontend/main_screen/main_screen.h"
#include "frontend/main_screen/options_drawer.h"
#include "frontend/menu/main_menu.h"
#include "frontend/menu/menu_screens_manager.h"
#include "frontend/replay_scene/controls_drawer.h"
#include "frontend/replay_scene/replay_scene.h"
#include "frontend/replays/replay_scroll_element.h"
#include "frontend/replays/replay_select_panel.h"
#include "frontend/replays/replays_screen.h"
#include "frontend/start/first_scene.h"
#include "frontend/statistics/statistics_screen.h"

namespace frontend {

void RegisterComponents(engine::ComponentTypes& types) {
  types.Add<FirstScene, MainMenu, MenuScreensManager>();
  types.Add<MainScreen, EditorLock, OptionsDrawer, StatisticsScreen, CustomizationScreen, ListField>();
  types.Add<LevelsScreen, LevelSelectPanel, LevelScrollElement>();
  types.Add<ReplaysScreen, ReplaySelectPanel, ReplayScrollElement>();
  types.Add<CustomLevelsScreen, CustomLevelSelectPanel, CustomLevelScrollElement>();
  types.Add<ControlsDrawer, ReplayScene>();
}

}  // namespace frontend
