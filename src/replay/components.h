/*
 * Declares the one call that adds the replay's components to a type list.
 */
#pragma once

#include "engine/scene/component_types.h"

namespace replay {

void RegisterComponents(engine::ComponentTypes& types);

}  // namespace replay
