#pragma once

#include "engine/scene/routine.h"

namespace ads {

/// Greets a player who comes back from the background with an app-open ad or, failing that, an interstitial.
engine::Routine IEShowAdOpen();

}  // namespace ads
