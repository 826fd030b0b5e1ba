#pragma once

#include "engine/scene/component.h"

namespace gameplay {

/// What goes off with a blast of its own. The ground raises only a tenth of the dust where one lands: more would hide
/// the blast.
class Explosive : public engine::Component {};

}  // namespace gameplay
