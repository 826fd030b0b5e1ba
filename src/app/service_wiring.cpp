/*
 * Puts a local provider behind each SDK interface listed here, then routes the data layer's
 * reports and the loading hooks' events to analytics. ConnectServices runs the steps in turn and
 * hands over the source of the attribution keys last. The reports live in a slot that
 * data::Reports::StartService starts, so that service has to be up before the call.
 */
#include "app/service_wiring.h"

#include "ads/settings/ads_settings.h"
#include "data/core/reports.h"
#include "engine/core/log.h"
#include "framework/loading/loading.h"
#include "sandbox/providers/local_analytics.h"
#include "sandbox/providers/local_attribution.h"
#include "sandbox/providers/local_consent.h"
#include "sandbox/providers/local_device.h"
#include "sandbox/providers/local_messaging.h"
#include "sandbox/providers/local_remote_config.h"
#include "sandbox/providers/local_review.h"
#include "sandbox/store/local_store.h"
#include "services/analytics/firebase_manager.h"
#include "services/attribution/apps_flyer_helper.h"
#include "services/sdk/sdk.h"

namespace app {
namespace {

using services::FirebaseManager;

// Interface appears in no argument, so callers have to name both types. The provider is built
// without arguments, and its ownership passes to Provide.
template <class Interface, class Provider>
void Choose() {
  services::Provide<Interface>(std::make_unique<Provider>());
}

void ChooseProviders() {
  Choose<services::AnalyticsSdk, sandbox::LocalAnalytics>();
  Choose<services::AttributionSdk, sandbox::LocalAttribution>();
  Choose<services::ConsentSdk, sandbox::LocalConsent>();
  Choose<services::CrashReportSdk, sandbox::LocalCrashReports>();
  Choose<services::DeviceSdk, sandbox::LocalDevice>();
  Choose<services::MessagingSdk, sandbox::LocalMessaging>();
  Choose<services::PermissionsSdk, sandbox::LocalPermissions>();
  Choose<services::ReachabilitySdk, sandbox::LocalReachability>();
  Choose<services::RemoteConfigSdk, sandbox::LocalRemoteConfig>();
  Choose<services::ReviewSdk, sandbox::LocalReview>();
  Choose<services::StoreSdk, sandbox::LocalStore>();
}

void ConnectReports() {
  data::Reports& reports = data::Reports::Get();
  reports.userProperty.Subscribe(nullptr, FirebaseManager::SetUser);
  reports.crash.Subscribe(nullptr, FirebaseManager::LogException);
  // LogLevelUp takes four separate values, so the report is unpacked here. A report whose
  // character and gameMode were left unset arrives with "default" for both.
  reports.levelUp.Subscribe(nullptr, [](const data::LevelUpReport& report) {
    FirebaseManager::LogLevelUp(report.level, report.levelName, report.character, report.gameMode);
  });
  framework::Loading::GetHooks().logEvent.Subscribe(nullptr,
                                                    [](const std::string& name) { FirebaseManager::LogEvent(name); });
}

services::AppsFlyerHelper::Keys AttributionKeys() {
  const ads::AdsSettings* settings = ads::AdsSettings::Instance();
  // Without a settings object the keys are value-initialised instead of read through a null
  // pointer.
  if (!settings) return {};
  return {settings->AppsFlyerDevKey, settings->AppleAppId};
}

}  // namespace

void ConnectServices() {
  ChooseProviders();
  // What the services log below reads as if they went to their servers.
  engine::Log(
      "The ad, analytics, attribution and store services are the sandbox's local stand-ins: nothing goes to "
      "the network");
  ConnectReports();
  // Hands over the function and not its result, so the settings are looked up when the keys are
  // asked for.
  services::AppsFlyerHelper::SetKeySource(AttributionKeys);
}

}  // namespace app
