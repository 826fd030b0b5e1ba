#pragma once

#include "data/registry/app.h"
#include "engine/audio/mixer.h"

namespace gameplay {

/// Silences everything while the player's sound setting is off, also what knows nothing of it: clicks, flying coins.
inline void ApplySoundSwitch() { engine::Audio().Listener().volume = data::App::UserData().Sound.Value() ? 1 : 0; }

}  // namespace gameplay
