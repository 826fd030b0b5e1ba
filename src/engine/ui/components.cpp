/*
 * Adds the concrete widgets, with the RectTransform and LayoutItem components that they work with,
 * to the given ComponentTypes.
 */
#include "engine/ui/components.h"

#include "engine/scene/component_types.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout/aspect_ratio_fitter.h"
#include "engine/ui/layout/content_fitter.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace engine {

void RegisterWidgets(ComponentTypes& types) {
  // The shared bases Widget, Graphic, LayoutGroup and LinearLayout are left out; the types that
  // derive from them stand here.
  types.Add<Canvas, RectTransform, CanvasGroup, Mask, ScrollView, Image, Label>();
  types.Add<Selectable, Button, Toggle, Slider, InputField>();
  types.Add<RowLayout, ColumnLayout, GridLayout, LayoutItem, ContentFitter, AspectRatioFitter>();
}

}  // namespace engine
