/*
 * Runs AdMob's three full-screen kinds through one class, with a table for what differs between
 * them. `Init` takes the unit ids from the settings and loads; `Request` asks the SDK, and
 * `OnLoadAnswer` either keeps the ad or moves to the next unit index and leaves the rest to the
 * base class. `Display` moves the loaded ad into `_shown` and turns its events into the base
 * class's outcomes.
 */
#include "ads/networks/admob/admob_format.h"

#include <algorithm>

#include "ads/context/ads_context.h"
#include "ads/core/log_text.h"
#include "ads/networks/ad_revenue.h"
#include "ads/networks/admob/admob_helper.h"
#include "ads/settings/ads_settings.h"

namespace ads {
namespace {

struct Traits {
  AdType type;
  // A pointer to member, not a list: it names which list `Init` copies out of the settings' units.
  AdUnitId::List AdUnitId::*ids;
  // For log lines.
  const char* adName;
  const char* loadName;
  const char* unitName;
  const char* asking;  ///< Null for no line.
  const char* loaded;  ///< The same.
};

constexpr Traits kTraits[] = {
    {AdType::Inter, &AdUnitId::interIds, "InterstitialAd", "InterLoad", "adInterAdUnitId", nullptr, "Interstitial"},
    {AdType::Reward, &AdUnitId::rewardIds, "RewardedAd", "RewardLoad", "adRewardUnitId", "try Load", "RewardedAd"},
    {AdType::InterReward, &AdUnitId::rewardInterIds, "RewardedInterstitialAd", "ReInterLoad", "adRewardInterUnitId",
     "Load", nullptr},
};

// The search result is dereferenced directly, so every type given to the constructor needs a row
// in `kTraits`.
const Traits& TraitsOf(const AdStatus& status) { return *std::ranges::find(kTraits, status.type, &Traits::type); }

}  // namespace

AdmobFormat::AdmobFormat(AdmobHelper& adapter, AdType type)
    : FullScreenFormat(type, AdMediation::ADMOB), _adapter(adapter) {
  // Only the rewarded interstitial starts out with a placement and an item; the other two keep
  // what `AdStatus` gives them.
  if (type != AdType::InterReward) return;
  _status.placement = "DefaultRewardedVideo";
  _status.item = "Default";
}

void AdmobFormat::Init() {
  // The rewarded interstitial passes this check and loads whether or not the SDK has answered. For
  // the others, `StartFormat` calls this method again after its wait.
  if (!_adapter.IsInit() && _status.type != AdType::InterReward) {
    AdsContext::LogWarning("ADMOB {}Init: SDK NOT INIT --> call SDK INIT", Name());
    return _adapter.StartFormat(_status.type);
  }
  // The ids are copied on the first pass only. Later calls just load and keep the rotation where
  // it stands.
  if (!std::exchange(_isInit, true)) _units.ids = AdsContext::SettingsAds().AdmobUnits().*TraitsOf(_status).ids;
  Load();
}

void AdmobFormat::Load() {
  const Traits& traits = TraitsOf(_status);
  AdsContext::Log("ADMOB {}: Status: {}", traits.loadName, EnumName(Status()));
  if (IsLoading()) return AdsContext::LogWarning("ADMOB {} is loading --> return", traits.adName);
  engine::Guarded(traits.loadName, [this] { Request(); });
}

void AdmobFormat::Request() {
  const char* adName = TraitsOf(_status).adName;
  if (_status.type == AdType::Reward && !_units.ids.empty()) {
    AdsContext::LogWarning("ADMOB {} UnitId SWITCH ----------------------------------------------------------", adName);
  }
  _unitId = _units.Pick(_status.type);
  AdsContext::Log("ADMOB {} Load: {}{}", adName, _unitId, TestIdsRemark());
  if (_unitId.empty()) return AdsContext::LogWarning("ADMOB {} UnitId NULL or Empty --> return", adName);
  // An ad in hand is announced again instead of being replaced, so repeated loads cost no extra
  // request.
  if (IsReady()) return OnReady();

  _ad.reset();
  if (const char* asking = TraitsOf(_status).asking) AdsContext::Log("ADMOB {} {}", adName, asking);
  _status.Set(AdEvent::LoadRequest);
  Admob().Load(_status.type, _unitId, engine::WhileAlive(this, std::bind_front(&AdmobFormat::OnLoadAnswer, this)));
}

void AdmobFormat::OnLoadAnswer(std::unique_ptr<AdmobAd> ad, const std::string& error) {
  if (!ad) {
    LogLoadError(error);
    // After the log line, which must name the index that failed, and before `OnLoadFailed`, so
    // that a further load finds the index already moved.
    ++_units.index;
    return OnLoadFailed();
  }
  if (const char* loaded = TraitsOf(_status).loaded) {
    AdsContext::Log("ADMOB {} ad loaded with response : {}", loaded, ad->ResponseInfo());
  }
  _ad = std::move(ad);
  OnReady();
}

void AdmobFormat::Display() {
  // From here `IsReady` is false, and a load may fill `_ad` while this ad is still showing.
  _shown = std::move(_ad);
  // An interstitial counts as a success once its impression is recorded. The rewarded kinds count
  // only when the reward is earned, so a video closed early reaches `OnClose` without a success.
  if (_status.type == AdType::Inter) {
    _shown->impressionRecorded.Subscribe(this, &AdmobFormat::OnShowSuscess);
  } else {
    _shown->rewardEarned.Subscribe(this, &AdmobFormat::OnRewardEarned);
  }
  _shown->closed.Subscribe(this, &AdmobFormat::OnClose);
  _shown->showFailed.Subscribe(this, [this](const std::string& error) {
    LogShowError(error);
    OnShowFailed();
  });
  // The id is copied into the handler, because a load started during the show may change `_unitId`
  // before the payment is reported.
  _shown->paid.Subscribe(this, [id = _unitId](const AdValue& value) { AdRevenue::LogImpressionData(value, id); });
  // Comes last, when all the handlers are in place.
  _shown->Show();
}

void AdmobFormat::OnRewardEarned(const AdReward& reward) {
  AdsContext::Log("ADMOB {}Show userEarnedRewardCallback: {} {}", Name(), reward.amount, reward.type);
  OnShowSuscess();
}

void AdmobFormat::LogLoadError(const std::string& error) const {
  const char* unitName = TraitsOf(_status).unitName;
  // The rewarded interstitial's line leaves the unit id out; the other two add its name and value.
  const std::string unit = _status.type == AdType::InterReward ? "" : fmt::format(" {}: {}", unitName, _unitId);
  engine::LogError("ADMOB {}OnLoadFailed Error: {} {} {}Index: {}{}", Name(), error, _reloads.Remark(), unitName,
                   _units.index, unit);
}

void AdmobFormat::LogShowError(const std::string& error) const {
  // An interstitial's error is always logged as it came. For the rewarded kinds it reads "Unknown"
  // outside debug mode.
  const std::string reason = _status.type == AdType::Inter || AdsContext::IsDebug() ? error : "Unknown";
  if (_status.type == AdType::InterReward) {
    return engine::LogError("ADMOB RewardInterOnShowFailed {} Error: {}", _unitId, reason);
  }
  engine::LogError("ADMOB {}OnShowFailed Error: {} {}/{}", Name(), reason, _reloads.count, _reloads.max);
}

/// Unlike a missing video, a missing interstitial is nothing that the player should get a notice of.
AdEvent AdmobFormat::NotReadyEvent() const {
  return _status.type == AdType::Inter ? AdEvent::LoadNotAvaiable : AdEvent::ShowNotAvailable;
}

}  // namespace ads
