/*
 * Declares the single call that registers the ad layer's component types.
 */
#pragma once

#include "engine/scene/component_types.h"

namespace ads {

void RegisterComponents(engine::ComponentTypes& types);

}  // namespace ads
