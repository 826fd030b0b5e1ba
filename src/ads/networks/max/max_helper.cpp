/*
 * Brings MAX up in a fixed order: unit ids, retry limits and the SDK key come first, then consent,
 * then the start itself. The formats are initialised from the SDK's answer, which is dropped if
 * this helper is gone by then.
 */
#include "ads/networks/max/max_helper.h"

#include "ads/context/ads_context.h"
#include "ads/core/log_text.h"
#include "ads/sdk/max_sdk.h"
#include "ads/settings/ads_settings.h"
#include "engine/storage/preferences.h"

namespace ads {

void MaxHelper::Init(bool isDebug) {
  engine::Guarded("MAX Init", [&] {
    TakeSettings();
    MaxSdk& sdk = Max();
    if (isDebug) sdk.ShowMediationDebugger();
    const bool hasConsent = engine::Preferences::GetInt(kConsentKey) == 1;
    // Any value but 1, a missing one included, leaves both privacy flags unset here.
    if (hasConsent) {
      sdk.SetDoNotSell(false);
      sdk.SetHasUserConsent(true);
    }
    sdk.Initialize(engine::WhileAlive(this, [this, hasConsent] {
      InitFormatsSoon();
      AdsContext::Log("MAX Init: consentIsOn: {}", Spelled(hasConsent));
    }));
  });
}

void MaxHelper::TakeSettings() {
  const AdsSettings& settings = AdsContext::SettingsAds();
  const AdUnitIdBase& units = settings.MaxUnits();
  // An id of blanks alone is trimmed to an empty one, which the formats treat as missing.
  _inter.SetUnitId(engine::Trim(units.interUnitId));
  _reward.SetUnitId(engine::Trim(units.rewaredUnitId));
  _banner.SetUnitId(engine::Trim(units.bannerUnitId));
  _mrec.SetUnitId(engine::Trim(units.mrecUnitId));
  _inter.SetReloadMax(settings.autoReLoadMax);
  _reward.SetReloadMax(settings.autoReLoadMax);
  Max().SetSdkKey(std::string(engine::Trim(settings.maxSdkKey)));
}

}  // namespace ads
