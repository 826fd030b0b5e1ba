#pragma once

#include "engine/scene/routine.h"

namespace ads {

/// The work of `AdsManager::DOInit`: the listed networks one after another, the in-game ads, the banner's room.
engine::Routine StartNetworks(bool initBanner);

}  // namespace ads
