/*
 * Turns two ad statuses into events for the attribution service. Both send the name that the table
 * holds for the ad's type, and ShowSuccess adds a second event whose name is built from the type.
 * All events of one call share the same lower-cased values.
 */
#include "ads/facade/ad_attribution.h"

#include "ads/core/log_text.h"
#include "ads/facade/ad_reporter.h"
#include "services/sdk/attribution_sdk.h"
#include "services/sdk/sdk.h"

namespace ads {
namespace {

using enum AdType;

struct AttributionEvents {
  AdType type;
  const char* eligible;   ///< On `Show`.
  const char* displayed;  ///< On `ShowSuccess`.
};

// The service's dashboards know these spellings, so they stay.
constexpr AttributionEvents kAttributionEvents[] = {
    {Inter, "af_inters_ad_eligible", "af_inters_displayed"},
    {Reward, "af_rewarded_ad_eligible", "af_rewarded_ad_displayed"},
    {Banner, "af_banner_ad_eligible", "af_banner_ad_displayed"},
    {AppOpen, "af_appopen_ad_eligible", "af_appopen_ad_displayed"},
    {Mrec, "af_rectanggle_ad_eligible", "af_rectanggle_ad_displayed"},
};

}  // namespace

void AdAttribution::LogAppsFlyer(const AdIdentity& ad, AdEvent event) {
  if (event != AdEvent::Show && event != AdEvent::ShowSuccess) return;
  using engine::ToLower;
  const engine::Value::Members values{{"placement", ToLower(ad.placement)},
                                      {"item", ToLower(ad.item)},
                                      {"internet", ToLower(AdReporter::InternetStatus())}};
  auto& sdk = services::Sdk<services::AttributionSdk>();
  for (const AttributionEvents& names : kAttributionEvents) {
    // A type that the table lacks, such as MrecInter, sends nothing here, but its success still
    // goes out under the built name below.
    if (names.type == ad.type) sdk.SendEvent(event == AdEvent::Show ? names.eligible : names.displayed, values);
  }
  // Sent for the table's types too: a successful Inter sends both af_inters_displayed and
  // ad_inter.
  if (event == AdEvent::ShowSuccess) sdk.SendEvent("ad_" + LowerName(ad.type), values);
}

}  // namespace ads
