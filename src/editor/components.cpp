/*
 * Adds the editor's component classes to the registry that the caller passes in, in three groups:
 * the editor with its gizmo, the camera with its scroll zones, and the panels with their icon.
 */
#include "editor/components.h"

#include "editor/gizmo/selected_item_panel.h"
#include "editor/level_editor.h"
#include "editor/panels/level_editor_item_panel.h"
#include "editor/panels/level_editor_item_properties_panel.h"
#include "editor/panels/level_editor_options_panel.h"
#include "editor/panels/level_item_icon.h"

namespace editor {

void RegisterComponents(engine::ComponentTypes& types) {
  types.Add<LevelEditor, SelectedItemPanel>();
  types.Add<CameraScrollAndZoom, CameraScrollZoneCollider, CameraScrollZoneUI>();
  types.Add<LevelEditorItemPanel, LevelEditorItemPropertiesPanel, LevelEditorOptionsPanel, LevelItemIcon>();
}

}  // namespace editor
