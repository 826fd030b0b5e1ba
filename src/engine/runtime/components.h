/*
 * Declares the step that enters the engine's components into a table.
 */
#pragma once

#include "engine/scene/component_types.h"

namespace engine {

void RegisterComponents(ComponentTypes& types);

}  // namespace engine
