/*
 * Brings the paid-impression reports of MAX and AdMob into one shape and forwards what they
 * earned. Both overloads end in `Send`, which drops implausible reports, passes MAX's to analytics
 * and hands the rest of the work to attribution. The currency is shared state: AdMob's reports
 * write it, and `Send` reads it for both networks. `StartService` starts the slot that holds it.
 */
#include "ads/networks/ad_revenue.h"

#include "ads/core/log_text.h"
#include "ads/sdk/admob_sdk.h"
#include "ads/sdk/max_sdk.h"
#include "engine/core/log.h"
#include "framework/utilities/string_extend.h"
#include "services/analytics/firebase_manager.h"
#include "services/sdk/analytics_sdk.h"
#include "services/sdk/attribution_sdk.h"

namespace ads {
namespace {

using services::AdRevenueNetwork;

constexpr double kMicrosPerUnit = 1e6;
// In whole currency units for a single impression. Exactly 1000 still passes.
constexpr double kMostPlausibleRevenue = 1000;

/// MAX names no currency, so its reports go by that of AdMob's last.
struct Currency {
  // Stands until the first paid report from AdMob replaces it.
  std::string code = "USD";
};

void SendToAnalytics(AdMediation mediation, const MaxAdInfo& impression, const std::string& currency) {
  using framework::StringExtend::RegexToId;
  using namespace services::standard_parameter;
  // Leaves only this function: attribution still gets the impression, and nothing is kept to be
  // sent to analytics later.
  if (services::FirebaseManager::AnalyticStatus() != services::FirebaseStatus::Initialized) return;
  const engine::Value::Members parameters{{kAdPlatform, RegexToId(EnumName(mediation))},
                                          {kAdSource, RegexToId(impression.networkName)},
                                          {kAdUnitName, RegexToId(impression.adUnitIdentifier)},
                                          {kAdFormat, RegexToId(impression.adFormat)},
                                          {kValue, impression.revenue},
                                          {kCurrency, currency},
                                          {"country", ""},
                                          {"lifetime_revenue", 0.0}};
  auto& analytics = services::Sdk<services::AnalyticsSdk>();
  analytics.LogEvent(services::standard_event::kAdImpression, parameters);
  // The same parameters go out a second time, under an event name of its own.
  analytics.LogEvent("paid_ad_impression", parameters);
}

void Send(AdMediation mediation, const MaxAdInfo& impression) {
  const auto& [network, unit, format, revenue] = impression;
  // Written as `!(revenue > 0)` so that NaN is rejected along with zero and negative sums;
  // `revenue <= 0` would let NaN through.
  if (network.empty() || !(revenue > 0) || revenue > kMostPlausibleRevenue) {
    return engine::LogWarning("LogImpressionData: {:.6f} ad_network: {}", revenue, network);
  }
  const std::string& currency = engine::Slot<Currency>().code;
  const bool isAdmob = mediation == AdMediation::ADMOB;
  if (!isAdmob) SendToAnalytics(mediation, impression, currency);
  services::Sdk<services::AttributionSdk>().LogAdRevenue({
      .network = network,
      .mediation = isAdmob ? AdRevenueNetwork::GoogleAdMob : AdRevenueNetwork::AppLovinMax,
      .revenue = revenue,
      .currency = currency,
      .extraValues = {{"country", ""}, {"ad_unit", unit}, {"ad_type", format}},
  });
  engine::Log("--------> ad_impression {} {} {} {} {} {}", EnumName(mediation), revenue, currency, network, unit,
              format);
}

}  // namespace

void AdRevenue::LogImpressionData(const MaxAdInfo& info) {
  engine::Guarded("LogImpressionData", [&] { Send(AdMediation::MAX, info); });
}

void AdRevenue::LogImpressionData(const AdValue& value, const std::string& adUnitId) {
  // AdMob counts in millionths: 2500 micros become 0.0025.
  const double revenue = double(value.micros) / kMicrosPerUnit;
  // Has to come before `Send`, which takes the currency from the slot and not from an argument. It
  // stays changed even if `Send` then drops the report.
  engine::Slot<Currency>().code = value.currencyCode;
  engine::Log("LogImpressionData: value: {} revenue: {} currency: {} precision: {}", value.micros, revenue,
              value.currencyCode, EnumName(value.precision));
  // The network name is fixed and the format is left empty, so only the sum can get this report
  // rejected.
  engine::Guarded("LogImpressionData", [&] { Send(AdMediation::ADMOB, {"googleadmob", adUnitId, "", revenue}); });
}

void AdRevenue::StartService() { engine::StartSlot<Currency>(); }

}  // namespace ads
