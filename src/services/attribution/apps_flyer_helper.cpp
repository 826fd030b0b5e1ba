/*
 * Drives the attribution SDK from a component. `Start` sets the wait for tracking authorisation
 * and subscribes to push tokens, while `StartSDK` is a separate call that configures, initialises
 * and starts the SDK with the keys from the `KeySource` slot. Either answer about conversion data,
 * success or failure, leads to `StartAdRevenue`.
 */
#include "services/attribution/apps_flyer_helper.h"

#include "engine/core/log.h"
#include "services/sdk/messaging_sdk.h"
#include "services/sdk/sdk.h"

namespace services {
namespace {

constexpr int kAuthorizationPatience = 60;  ///< Seconds, like the next.
constexpr float kAuthorizationWait = 0.1f;

struct KeySource {
  std::function<AppsFlyerHelper::Keys()> read = [] { return AppsFlyerHelper::Keys(); };
};

}  // namespace

void AppsFlyerHelper::SetKeySource(std::function<Keys()> source) { engine::Slot<KeySource>().read = std::move(source); }

// The source is asked anew at each call and no copy is kept, so a changed key shows at the next
// read.
std::string AppsFlyerHelper::devKey() { return engine::Slot<KeySource>().read().devKey; }

std::string AppsFlyerHelper::appID() { return engine::Slot<KeySource>().read().appID; }

void AppsFlyerHelper::Start() {
  Sdk<AttributionSdk>().WaitForTrackingAuthorization(kAuthorizationPatience);
  Sdk<MessagingSdk>().tokenReceived.Subscribe(this, &AppsFlyerHelper::OnTokenReceived);
}

void AppsFlyerHelper::StartSDK() {
  AttributionSdk& sdk = Sdk<AttributionSdk>();
  sdk.SetDebug(_isDebug);
  // The third argument receives the conversion answers; null means that neither of them arrives,
  // and they are the only way to `StartAdRevenue`.
  sdk.Init(devKey(), appID(), _getConversionData ? this : nullptr, this);
  sdk.Start();
  if (_isDebug) engine::Log("[AppsFlyer] StartSDK {}", appID());
}

void AppsFlyerHelper::OnTokenReceived(const std::string& token) {
  engine::Log("[AppsFlyer] OnTokenReceived DeviceToken ");
  Sdk<AttributionSdk>().SetUninstallToken(token);
}

// Only lets 0.1 seconds pass. The wait for the authorisation itself is set in `Start`.
engine::Routine AppsFlyerHelper::RequestAuthorization() {
  engine::Log("[AppsFlyer] RequestAuthorization...");
  co_await engine::Seconds(kAuthorizationWait);
}

void AppsFlyerHelper::onConversionDataSuccess(const std::string& data) {
  engine::Log("[AppsFlyer] onConversionDataSuccess {}", data);
  StartAdRevenue();
}

void AppsFlyerHelper::onConversionDataFail(const std::string& error) {
  engine::LogError("[AppsFlyer] onConversionDataFail: {}", error);
  StartAdRevenue();
}

void AppsFlyerHelper::onAppOpenAttribution(const std::string& data) {
  engine::Log("[AppsFlyer] onAppOpenAttribution {}", data);
}

void AppsFlyerHelper::onAppOpenAttributionFailure(const std::string& error) {
  engine::LogError("[AppsFlyer] onAppOpenAttributionFailure: {}", error);
}

void AppsFlyerHelper::StartAdRevenue() {
  // `exchange` sets the flag and gives its old value: the first call gets false and goes on, later
  // ones get true and return. As the flag is set before the SDK is called, a call that throws is
  // not repeated.
  if (std::exchange(_isAppsFlyerAdRevenueStarted, true)) return;
  Sdk<AttributionSdk>().StartAdRevenue(_isDebug);
  engine::Log("[AppsFlyer] AppsFlyerAdRevenue Start");
}

void AppsFlyerHelper::StartService() { engine::StartSlot<KeySource>(); }

}  // namespace services
