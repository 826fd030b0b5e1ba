#include "framework/components.h"

#include "framework/debug/debug_mode.h"
#include "framework/layout/screen_utils.h"
#include "framework/loading/loading.h"
#include "framework/localisation/sl_text.h"
#include "framework/panels/message_box.h"
#include "framework/panels/ui_anim_manager.h"
#include "framework/state/game_state_listener.h"
#include "framework/utilities/event_dispatcher.h"
#include "framework/utilities/object_pool.h"
#include "framework/utilities/shape_transform.h"
#include "framework/widgets/dynamic_text.h"
#include "framework/widgets/my_button.h"
#include "framework/widgets/spinner.h"

namespace framework {

void RegisterComponents(engine::ComponentTypes& types) {
  types.Add<GameStateManager, GameStateListener>();
  types.Add<UIAnim, UIAnimManager, MessageBox, Loading>();
  types.Add<MyButton, DynamicText, SlText, Spinner>();
  types.Add<ScreenUtils>();
  types.Add<EventDispatcher, ObjectPool, ShapeTransform>();
  types.Add<DebugMode, DebugModeListenner>();
}

}  // namespace framework
