/*
 * Declares the one call that registers the framework's components with the engine.
 */
#pragma once

#include "engine/scene/component_types.h"

namespace framework {

void RegisterComponents(engine::ComponentTypes& types);

}  // namespace framework
