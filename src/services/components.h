/*
 * Declares the call that registers the services' components with the engine.
 */
#pragma once

#include "engine/scene/component_types.h"

namespace services {

void RegisterComponents(engine::ComponentTypes& types);

}  // namespace services
