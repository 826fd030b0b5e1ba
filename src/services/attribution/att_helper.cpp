/*
 * Starts attribution between two pauses of 0.1 seconds each. `Awake` records the instance and
 * makes sure of its helper, and the static `DOCheckATT` reaches the helper through that instance.
 * If either is absent, the routine just waits through both pauses.
 */
#include "services/attribution/att_helper.h"

#include "engine/core/log.h"
#include "engine/scene/singleton.h"
#include "services/attribution/apps_flyer_helper.h"

namespace services {
namespace {

constexpr float kWaitAroundStart = 0.1f;  ///< Seconds.

}  // namespace

engine::Ref<ATTHelper>& ATTHelper::Instance() { return engine::Singleton<ATTHelper>(); }

AppsFlyerHelper* ATTHelper::AppsFlyerHelper() { return Instance() ? Instance()->_appsFlyerHelper.Get() : nullptr; }

engine::Routine ATTHelper::DOCheckATT() {
  co_await engine::Seconds(kWaitAroundStart);
  // The start-up waits for this step, and must go on whatever becomes of attribution.
  if (auto* starter = AppsFlyerHelper()) engine::Guarded("attribution", [starter] { starter->StartSDK(); });
  co_await engine::Seconds(kWaitAroundStart);
}

void ATTHelper::Describe(engine::Fields& fields) { fields.Add("appsFlyerHelper", _appsFlyerHelper); }

void ATTHelper::Awake() {
  Instance() = this;
  // A helper that is already set is kept; only an empty reference is looked up.
  if (!_appsFlyerHelper) _appsFlyerHelper = GetComponent<services::AppsFlyerHelper>();
}

}  // namespace services
