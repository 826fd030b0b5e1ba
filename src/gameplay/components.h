/*
 * Declares the single call that registers this namespace's component types.
 */
#pragma once

#include "engine/scene/component_types.h"

namespace gameplay {

void RegisterComponents(engine::ComponentTypes& types);

}  // namespace gameplay
