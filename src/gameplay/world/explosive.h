#pragma once

#include "engine/scene/component.h"

namespace gameplay {

/// What goes off with a blast of its own. The ground raises only a little dust where one lands, which would hide the
/// blast.
class Explosive : public engine::Component {};

}  // namespace gameplay
