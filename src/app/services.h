#pragma once

#include "engine/runtime/services.h"

namespace app {

/// Every service of the game's run, in the order they start: the engine's, the framework's, then the game's, lowest
/// folder first.
const engine::Services& Services();

}  // namespace app
