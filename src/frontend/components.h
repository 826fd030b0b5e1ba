#pragma once

#include "engine/scene/component_types.h"

namespace frontend {

void RegisterComponents(engine::ComponentTypes& types);

}  // namespace frontend
