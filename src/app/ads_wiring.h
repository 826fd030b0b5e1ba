#pragma once

namespace app {

/// Chooses the ad networks' providers, and lets the layers below the ads reach them.
void ConnectAds();
/// With the test ads switched off, no room is kept for a banner, and no notice tells of a missing interstitial.
void HeedTheAdsSwitch();

}  // namespace app
