/*
 * Declares the call that registers the data layer's component types.
 */
#pragma once

#include "engine/scene/component_types.h"

namespace data {

void RegisterComponents(engine::ComponentTypes& types);

}  // namespace data
