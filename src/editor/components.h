/*
 * Declares the one call that registers the editor's component types.
 */
#pragma once

#include "engine/scene/component_types.h"

namespace editor {

void RegisterComponents(engine::ComponentTypes& types);

}  // namespace editor
