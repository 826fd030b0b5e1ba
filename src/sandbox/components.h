/*
 * Declares the hook that adds the sandbox's components to a registry.
 */
#pragma once

#include "engine/scene/component_types.h"

namespace sandbox {

void RegisterComponents(engine::ComponentTypes& types);

}  // namespace sandbox
