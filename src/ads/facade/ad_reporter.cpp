/*
 * Brings each ad status to the main thread and spreads it from there. SetStatus queues
 * HandleStatus, which for all but banners and rectangles first lets React count, notify or seek a
 * backup, and then stores the last report that AdGates reads. Every kind then goes on to the
 * OnStateChanged listeners, analytics and attribution. Because counting comes first, the
 * parameters sent with a success already include it.
 */
#include "ads/facade/ad_reporter.h"

#include <algorithm>

#include "ads/core/ads_state.h"
#include "ads/core/log_text.h"
#include "ads/facade/ad_attribution.h"
#include "ads/facade/ad_router.h"
#include "ads/facade/ads_manager.h"
#include "ads/notices/ad_notices.h"
#include "data/save/data_manager.h"
#include "engine/core/main_thread.h"
#include "services/analytics/firebase_manager.h"
#include "services/sdk/reachability_sdk.h"
#include "services/sdk/sdk.h"

namespace ads {
namespace {

using engine::ToLower;
using enum AdType;

bool IsAmong(AdType type, std::initializer_list<AdType> types) { return std::ranges::count(types, type) > 0; }

// Takes its own copy of the ad, since the unit id is replaced for the summary event.
void CountSuccess(AdIdentity ad) {
  AdsState& state = AdsState::Get();
  data::UserData& user = AdsManager::UserData();
  // These four share the interstitial counters, so a completed app-open ad also counts towards the
  // ratio in AdGates::IsRewardDue.
  if (IsAmong(ad.type, {Inter, AppOpen, InterOpen, MrecInter})) {
    ++state.TotalInterSuccess;
    user.SetAdInterstitial(user.AdInterstitial() + 1);
  } else if (IsAmong(ad.type, {Reward, InterReward})) {
    ++state.TotalRewardSuccess;
    user.SetAdRewarded(user.AdRewarded() + 1);
  } else {
    // Kinds in neither group, such as MrecOpen and Native, leave the totals, the date and the save
    // untouched.
    return;
  }
  // Raised before ParamsBase reads it as in_session, so the run's first success reports 1.
  ++state.TotalSuccess;
  state.DateLastAd();
  ad.unitId = kNoUnitId;
  AdReporter::LogEvent(ad.type, "ad_success", AdReporter::ParamsBase(ad));
  data::DataManager::Save();
}

void React(const AdIdentity& ad, AdEvent event) {
  switch (event) {
    case AdEvent::LoadNotAvaiable:
      // A failed AdMob load asks for no backup; a failure on any other network does.
      if (ad.mediation != AdMediation::ADMOB) AdRouter::BackUpFailedLoad(ad.type);
      break;
    case AdEvent::Show:
    case AdEvent::ShowFailed:
    case AdEvent::ShowNoInternet:
      if (IsAmong(ad.type, {Inter, Reward, InterReward})) AdNotices::ShowNotice(event);
      break;
    case AdEvent::ShowNotAvailable:
      // Only a video is asked for by the player; a missing interstitial is no news to one who picked a level.
      if (IsAmong(ad.type, {Reward, InterReward})) AdNotices::ShowNotice(event);
      break;
    case AdEvent::ShowSuccess:
      CountSuccess(ad);
      break;
    case AdEvent::Close:
      // Dated again here, so the waits in AdGates run from the ad's closing and not from its
      // success. This also covers kinds that CountSuccess passes over.
      AdsState::Get().DateLastAd();
      if (IsAmong(ad.type, {Inter, Reward, AppOpen, InterReward, MrecInter})) AdNotices::ShowNotice(event);
      break;
    default:
      break;
  }
}

void HandleStatus(const AdIdentity& ad, AdEvent event) {
  // Checked when the queued work runs, so a report is dropped if the facade has gone in the
  // meantime.
  if (!AdsManager::Instance() || event == AdEvent::None) return;
  AdsState& state = AdsState::Get();
  if (!IsAmong(ad.type, {Banner, Mrec})) {
    // Runs before the last report is replaced, so what it calls directly still finds the previous
    // one in AdsState. The listeners below find the new one.
    React(ad, event);
    state.LastAdEvent = event;
    state.LastAdType = ad.type;
    state.LastMediation = ad.mediation;
    engine::Log("----------{} {} {} {}", EnumName(ad.mediation), EnumName(ad.type), EnumName(event), ad.unitId);
  }
  state.OnStateChanged.Raise(ad.type, event, ad.placement, ad.item);
  AdReporter::LogEvent(ad.type, event, AdReporter::ParamsBase(ad));
  AdAttribution::LogAppsFlyer(ad, event);
}

}  // namespace

void AdReporter::SetStatus(const AdIdentity& ad, AdEvent event) {
  // The ad is captured by value, because the caller's object may have changed or gone by the time
  // this runs.
  engine::RunOnMainThread([ad, event] { HandleStatus(ad, event); });
}

void AdReporter::LogEvent(AdType type, std::string eventName, std::optional<services::EventParameters> parameters) {
  engine::RunOnMainThread([type, name = std::move(eventName), given = std::move(parameters)] {
    // Standard parameters are built here, on the main thread, and show the counters of that
    // moment. Given ones keep the values they had when the caller built them.
    services::FirebaseManager::LogEvent(
        name, given ? *given : ParamsBase({.type = type, .mediation = AdMediation::NONE, .unitId = kNoUnitId}));
  });
}

void AdReporter::LogEvent(AdType type, AdEvent event, std::optional<services::EventParameters> parameters) {
  // Inter with ShowSuccess becomes ad_inter_showsuccess.
  LogEvent(type, fmt::format("ad_{}_{}", LowerName(type), LowerName(event)), std::move(parameters));
}

// Here in_session counts from the start of the run, while session, total and the two ad counts
// come from the player's record.
services::EventParameters AdReporter::ParamsBase(const AdIdentity& ad) {
  const data::UserData& user = AdsManager::UserData();
  return {{"internet", InternetStatus()},
          {"in_session", std::to_string(AdsState::Get().TotalSuccess)},
          {"session", std::to_string(user.Session())},
          {"ad_interstitial", std::to_string(user.AdInterstitial())},
          {"ad_rewarded", std::to_string(user.AdRewarded())},
          {"total", std::to_string(user.AdTotal())},
          {"ad_platform", EnumName(ad.mediation)},
          {"placement", ToLower(ad.placement)},
          {"item", ToLower(ad.item)},
          {"id", ToLower(ad.unitId)},
          {"type", EnumName(ad.type)}};
}

std::string AdReporter::InternetStatus() {
  using services::Reachability;
  const Reachability network = services::Sdk<services::ReachabilitySdk>().Current();
  // Whatever is neither a local network nor mobile data reads as None.
  return network == Reachability::LocalAreaNetwork ? "Wifi" : network == Reachability::MobileData ? "Carrier" : "None";
}

}  // namespace ads
