/*
 * Loads the ad settings and keeps two views of the chosen networks in step: a set of flags and an
 * ordered list. Reading the flags derives them from the list if they are unset, and setting them
 * rebuilds the list. Both work on the list of the loaded asset, or on this object's own if there
 * is no asset.
 */
#include "ads/settings/ads_settings.h"

#include <algorithm>
#include <array>

#include "engine/assets/data_asset.h"
#include "engine/core/log.h"
#include "engine/core/slot.h"

namespace ads {
namespace {

using enum AdMediation;

constexpr std::string_view kAssetName = "AdsSettingsAsset";
// IRON together with MAX is not among these, with or without ADMOB, so SetFlagsNetWork refuses it.
constexpr std::array kSupportedFlags{IRON, MAX, ADMOB, IRON | ADMOB, MAX | ADMOB};

}  // namespace

AdsSettings* AdsSettings::Instance() {
  auto& asset = engine::Cache<std::optional<AdsSettings>>();
  // While the asset is missing the cache stays empty, so each call looks for it again and returns
  // null.
  if (!asset && engine::Resources::Find(kAssetName, {".json"})) asset = engine::LoadData<AdsSettings>(kAssetName);
  return asset ? &*asset : nullptr;
}

bool AdsSettings::Lists(AdMediation network) const { return std::ranges::count(adsNetWork, network) > 0; }

AdMediation AdsSettings::FlagsNetWork() {
  const AdsSettings& asset = Asset();
  // Without ADMOB in the list the flags stay NONE, and IRON wins if MAX is listed too. The default
  // list of IRON and ADMOB gives IRON | ADMOB. Once set, the result is kept and the list is not
  // read again.
  if (_flagsNetWork == NONE && asset.Lists(ADMOB)) {
    _flagsNetWork = ADMOB | (asset.Lists(IRON) ? IRON : asset.Lists(MAX) ? MAX : NONE);
  }
  return _flagsNetWork;
}

void AdsSettings::SetFlagsNetWork(AdMediation flags) {
  // Flags that are already set leave the list untouched.
  if (std::exchange(_flagsNetWork, flags) == flags) return;
  std::vector<AdMediation>& listed = Asset().adsNetWork;
  listed.clear();
  if (flags == NONE) return;
  if (std::ranges::count(kSupportedFlags, flags) == 0) {
    _flagsNetWork = NONE;
    return engine::LogError("NOT SUPPORT");
  }

  std::string names;
  for (const AdMediation network : {IRON, MAX, ADMOB}) {
    // Skips a network whose bit is not in the flags. MAX | ADMOB skips IRON and lists MAX, then
    // ADMOB, which makes MAX the default mediation.
    if ((flags | network) != flags) continue;
    listed.push_back(network);
    names += (names.empty() ? "" : " + ") + engine::EnumName(network);
  }
  // A supported combination has at least one network, so front() is valid here. The switch can be
  // turned on by this line but not off.
  showIRON |= listed.front() == IRON;
  engine::Log("Use Mediation: {}", names);
}

void AdsSettings::Describe(engine::Fields& fields) {
  // Stored flags other than NONE take precedence, as FlagsNetWork then returns them without
  // reading the list.
  fields.Add("flagsNetWork", _flagsNetWork);
  fields.Add("adsNetWork", adsNetWork);
  fields.Add("AppsFlyerDevKey", AppsFlyerDevKey);
  fields.Add("AppleAppId", AppleAppId);
  fields.Add("urlPrivacyPolicyANDROID", urlPrivacyPolicyANDROID);
  fields.Add("urlPrivacyPolicyIOS", urlPrivacyPolicyIOS);
  fields.Add("useBanner", useBanner);
  fields.Add("bannerPosition", bannerPosition);
  fields.Add("fixBannerSmallSize", fixBannerSmallSize);
  fields.Add("customSafeBannerArea", customSafeBannerArea);
  fields.Add("useMRec", useMRec);
  fields.Add("autoReLoadMax", autoReLoadMax);
  fields.Add("ratioInterPerReward", ratioInterPerReward);
  fields.Add("showIRON", showIRON);
  fields.Add("ironAndroidAppKey", ironAndroidAppKey);
  fields.Add("ironIOSAppKey", ironIOSAppKey);
  fields.Add("showMAX", showMAX);
  fields.Add("maxSdkKey", maxSdkKey);
  fields.Add("MAX_Android", MAX_Android);
  fields.Add("MAX_iOS", MAX_iOS);
  fields.Add("showADMOB", showADMOB);
  fields.Add("useAdmobTestAdUnitId", useAdmobTestAdUnitId);
  fields.Add("ADMOB_Android", ADMOB_Android);
  fields.Add("ADMOB_iOS", ADMOB_iOS);
}

}  // namespace ads
