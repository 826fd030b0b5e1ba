/*
 * Plays the attribution SDK: calls are recorded, and each Start is answered through the listener
 * given to Init. Init has to come first, for without a listener the answer is dropped. Ad revenue
 * has a switch of its own, StartAdRevenue.
 */
#include "sandbox/providers/local_attribution.h"

#include "engine/core/names.h"
#include "sandbox/ground/answer.h"
#include "sandbox/ground/event_log.h"

namespace sandbox {

constexpr std::string_view kService = "attribution";

void LocalAttribution::Init(std::string_view devKey, std::string_view appleAppId,
                            services::ConversionListener* listener, engine::Lifetime listenerLife) {
  // Only whether there is a key is kept, not the key.
  _hasDevKey = !devKey.empty();
  _appleAppId = appleAppId;
  _listener = listener;
  _listenerLife = listenerLife;
}

void LocalAttribution::Start() {
  // The start is recorded once, yet every call asks for the conversion again.
  if (!std::exchange(_isStarted, true)) {
    Record(kService, "start", {{"appId", _appleAppId}, {"debug", _isDebug}, {"trackingWait", _authorizationPatience}});
  }
  AnswerLater(kService, [this] { AnswerConversion(); });
}

void LocalAttribution::AnswerConversion() {
  // Checked when the answer is due, since the listener may have gone during the wait.
  if (!_listener || !_listenerLife.IsAlive()) return;
  if (!_hasDevKey) return _listener->onConversionDataFail("No dev key");
  if (!CanReach(kService)) return _listener->onConversionDataFail("The server cannot be reached");
  _listener->onConversionDataSuccess(R"({"status": "Organic"})");
}

void LocalAttribution::SetUninstallToken(std::string_view pushToken) {
  // Exchange stores the new token and returns the old one, so repeating a token records nothing.
  // The token itself stays out of the record.
  if (std::exchange(_uninstallToken, pushToken) != pushToken) Record(kService, "uninstall_token");
}

void LocalAttribution::SendEvent(std::string_view name, const engine::Value::Members& values) {
  Record(kService, name, values);
}

void LocalAttribution::StartAdRevenue(bool isDebug) {
  _isAdRevenueStarted = true;
  Record(kService, "ad_revenue_start", {{"debug", isDebug}});
}

void LocalAttribution::LogAdRevenue(const services::AdRevenue& revenue) {
  // Revenue that arrives before StartAdRevenue is dropped, not kept for later.
  if (!_isAdRevenueStarted) return;
  engine::Value::Members values{{"network", revenue.network},
                                {"mediation", engine::EnumName(revenue.mediation)},
                                {"revenue", revenue.revenue},
                                {"currency", revenue.currency}};
  // The extra values follow the four fixed ones.
  values.insert(values.end(), revenue.extraValues.begin(), revenue.extraValues.end());
  Record(kService, "ad_revenue", std::move(values));
}

}  // namespace sandbox
