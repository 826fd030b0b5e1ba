#pragma once

#include "engine/runtime/services.h"

namespace framework {

/// The engine's services, then the framework's.
const engine::Services& Services();

}  // namespace framework
