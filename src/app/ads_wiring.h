#pragma once

namespace app {

/// Chooses the ad networks' providers, and lets the layers below the ads reach them.
void ConnectAds();
/// With the test ads switched off, the screens keep no room for a banner that will never come.
void DropBannerIfAdsAreOff();

}  // namespace app
