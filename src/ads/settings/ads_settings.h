#pragma once

#include <string>
#include <vector>

#include "ads/core/ad_types.h"
#include "ads/settings/ad_unit_id.h"
#include "ads/settings/platform.h"

namespace ads {

/// The configuration of the whole ad layer: the asset "AdsSettingsAsset". What is changed here stays in memory.
class AdsSettings {
 public:
  /// Loaded on first use and kept for the run. Null if there is no such asset.
  static AdsSettings* Instance();

  /// The listed networks as one value: 5, 6 or 4 for the combinations that have one, else 0.
  AdMediation FlagsNetWork();
  /// Lists those networks in the asset. A combination that is not supported lists none.
  void SetFlagsNetWork(AdMediation flags);
  bool Lists(AdMediation network) const;

  // For the platform that the game runs on.
  const AdUnitIdBase& MaxUnits() const { return kIsApple ? MAX_iOS : MAX_Android; }
  AdUnitId& AdmobUnits() { return kIsApple ? ADMOB_iOS : ADMOB_Android; }
  const std::string& IronAppKey() const { return kIsIPhone ? ironIOSAppKey : ironAndroidAppKey; }
  const std::string& PrivacyPolicyUrl() const { return kIsApple ? urlPrivacyPolicyIOS : urlPrivacyPolicyANDROID; }

  void Describe(engine::Fields& fields);

  /// Started in this order. The first is the default mediation, which decides the fallback chain.
  std::vector<AdMediation> adsNetWork{AdMediation::IRON, AdMediation::ADMOB};
  std::string AppsFlyerDevKey;
  std::string AppleAppId;
  std::string urlPrivacyPolicyANDROID;
  std::string urlPrivacyPolicyIOS;

  AdMediation useBanner = AdMediation::IRON;  ///< `NONE` switches off the banner and the room that is made for it.
  BannerPos bannerPosition = BannerPos::BottomCenter;
  bool fixBannerSmallSize = false;
  int customSafeBannerArea = 50;             ///< Canvas units kept free for the banner.
  AdMediation useMRec = AdMediation::ADMOB;  ///< Anything but `MAX` means AdMob.
  int autoReLoadMax = 3;                     ///< Retries per format after a failed load.
  float ratioInterPerReward = 5;  ///< Interstitials per rewarded video before one is served as such; 0 for never.

  bool showIRON = false;
  std::string ironAndroidAppKey;
  std::string ironIOSAppKey;

  bool showMAX = false;
  std::string maxSdkKey;
  AdUnitIdBase MAX_Android;
  AdUnitIdBase MAX_iOS;

  bool showADMOB = false;
  bool useAdmobTestAdUnitId = false;
  AdUnitId ADMOB_Android;
  AdUnitId ADMOB_iOS;

 private:
  /// The settings whose network list the flags stand for.
  AdsSettings& Asset() { return Instance() ? *Instance() : *this; }

  AdMediation _flagsNetWork = AdMediation::NONE;
};

}  // namespace ads
