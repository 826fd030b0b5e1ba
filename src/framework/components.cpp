/*
 * Passes the framework's component classes to the engine's type list in one call, grouped roughly
 * by area: state, panels, widgets, layout, utilities, materials and debugging. The classes are
 * template arguments, so the headers above have to bring them in, and one header can bring
 * several, as debug_mode.h does with DebugMode and DebugModeListenner.
 */
#include "framework/components.h"

#include "framework/debug/collider_detector.h"
#include "framework/debug/console.h"
#include "framework/debug/debug_mode.h"
#include "framework/debug/demo_script.h"
#include "framework/debug/version_info.h"
#include "framework/layout/content_fitter_refresh.h"
#include "framework/layout/custom_canvas_scaler_match.h"
#include "framework/layout/screen_utils.h"
#include "framework/loading/loading.h"
#include "framework/localisation/sl_text.h"
#include "framework/materials/material_renderer.h"
#include "framework/panels/message_box.h"
#include "framework/panels/ui_anim_manager.h"
#include "framework/state/game_state_listener.h"
#include "framework/utilities/camera_take_screen_shot.h"
#include "framework/utilities/event_dispatcher.h"
#include "framework/utilities/object_pool.h"
#include "framework/utilities/shape_transform.h"
#include "framework/widgets/dynamic_text.h"
#include "framework/widgets/my_button.h"
#include "framework/widgets/particle_lock_at.h"
#include "framework/widgets/spinner.h"

namespace framework {

// A new component class joins the group it belongs to, with its header above. Helpers that are not
// components, such as LogHistory, stay out.
void RegisterComponents(engine::ComponentTypes& types) {
  types.Add<GameStateManager, GameStateListener>();
  types.Add<UIAnim, UIAnimManager, MessageBox, Loading>();
  types.Add<MyButton, DynamicText, SlText, Spinner, UIParticles>();
  types.Add<ScreenUtils, CustomCanvasScalerMatch, ContentFitterRefresh, ContentFitterRichTextRefresh>();
  types.Add<CameraTakeScreenShot, EventDispatcher, ObjectPool, ParticleLockAt, ShapeTransform>();
  types.Add<MaterialRenderer>();
  types.Add<DebugMode, DebugModeListenner, VersionInfo, Console, ColliderDetector, DemoScript>();
}

}  // namespace framework
