/*
 * Decides whether an ad may interrupt the player, from the player's record, the tunables and what
 * AdsState remembers of earlier ads. Both play-time gates run through IsOpen and differ in the
 * wait they require and in the extra ad type they ignore. AllowInterstitial puts the application's
 * switch and the level threshold in front of the interstitial gate. IsRewardDue stands apart and
 * compares this run's counts with a limit from the settings.
 */
#include "ads/facade/ad_gates.h"

#include <algorithm>
#include <cmath>

#include "ads/core/ads_state.h"
#include "ads/core/log_text.h"
#include "ads/facade/ads_manager.h"
#include "ads/settings/ads_settings.h"
#include "data/save/game_config.h"
#include "data/save/user_data.h"

namespace ads {
namespace {

/// The wait between interstitials grows with each ad that the player has seen, up to this many.
constexpr int64_t kAdsThatLengthenTheWait = 2;

struct PlayTimeGate {
  const char* name;
  const char* logPrefix;
  AdType harmless;  ///< Besides the banner and the rectangle, the kind whose reports never shut it.
};

// After a MrecOpen has closed, this gate still goes by the time alone, while the app-open gate is
// shut. After a MrecInter it is the other way round.
constexpr PlayTimeGate kInterGate{"isTimeToShowAds", "timePlayToShowAds: ", AdType::MrecOpen};
constexpr PlayTimeGate kAppOpenGate{"isTimeToShowAdOpen", "isTimeToShowAdOpen:  ", AdType::MrecInter};

// Looks at the latest report alone, however old it is. A Close shuts the gate until another report
// replaces it, such as a LoadRequest; from then on the elapsed time decides.
bool IsShutByLastReport(const PlayTimeGate& gate, const AdsState& state) {
  const AdType type = state.LastAdType;
  const AdEvent event = state.LastAdEvent;
  if (type == AdType::Banner || type == AdType::Mrec || type == gate.harmless) return false;
  return event == AdEvent::ShowRequest || event == AdEvent::Show || event == AdEvent::ShowSuccess ||
         event == AdEvent::Close;
}

bool IsOpen(const PlayTimeGate& gate, float requiredSeconds) {
  if (AdsManager::IsNotShowAds()) {
    const data::UserData& user = AdsManager::UserData();
    AdsManager::Log("[AdsManager] isVIP: {} isRemovedAds: {} isTimeToShowAdOpen --> return FALSE",
                    Spelled(user.IsVIP()), Spelled(user.IsRemovedAds()));
    return false;
  }
  const AdsState& state = AdsState::Get();
  const auto seconds = float(engine::DateTime::UtcNow().SecondsSince(state.lastTimeShowAd));
  // Elapsed time is rounded down to whole seconds: with 30 required, 29.9 counts as 29 and is
  // refused.
  const bool isOpen = !IsShutByLastReport(gate, state) && requiredSeconds <= std::floor(seconds);
  AdsManager::Log("[AdsManager] {}{} - totalTimePlay: {:.1f} - timePlayToShowAds: {} is {} is {} {} --> return {}",
                  gate.logPrefix, Spelled(isOpen), seconds, requiredSeconds, EnumName(state.LastAdType),
                  EnumName(state.LastAdEvent), gate.name, engine::ToUpper(Spelled(isOpen)));
  return isOpen;
}

}  // namespace

bool AdGates::AllowInterstitial(bool forceToShow) {
  if (!AdsState::Get().hasInterstitials) return false;
  const int completed = AdsManager::UserData().totalComplete;
  const int threshold = AdsManager::GameConfig().AdShowFromLevel();
  // Reaching the threshold is enough: with a threshold of 3, 2 completed are refused and 3 pass.
  if (completed < threshold) {
    engine::Log(
        "[AdsManager] totalComplete/adShowFromLevel {}/{} --> return --> Please make sure UserData.totalComplete >= "
        "GameConfig.adShowFromLevel",
        completed, threshold);
    return false;
  }
  // Forcing skips only the play-time gate; the checks above and the ad-free check still hold.
  return (IsTimeToShowAds() || forceToShow) && !AdsManager::IsNotShowAds();
}

bool AdGates::IsRewardDue() {
  constexpr double kRoundingMargin = 0.001;
  const AdsState& state = AdsState::Get();
  const float limit = AdsManager::SettingsAds().ratioInterPerReward;
  // The added 1 keeps the divisor above zero before the first video. With a limit of 3, the third
  // interstitial gives 3.001 and makes a video due; after one completed video it takes six, as
  // 6.001 / 2 is 3.0005. The margin keeps an exact match from falling just short through rounding.
  const double ratio = (state.TotalInterSuccess + kRoundingMargin) / (state.TotalRewardSuccess + 1);
  // A limit of 0 or less switches the rule off.
  if (limit <= 0 || ratio < limit) return false;
  AdsManager::Log("[AdsManager] ShowInterstitial RatioInterPerReward {}/{}", ratio, limit);
  return true;
}

bool AdGates::IsTimeToShowAds() {
  const data::GameConfig& config = AdsManager::GameConfig();
  const auto adsSeen = float(std::min(AdsManager::UserData().AdTotal(), kAdsThatLengthenTheWait));
  // Despite its name, timePlayToShowAdReduce is added. A base of 30 and a step of 10 require 30
  // seconds with no ads seen, 40 after one and 50 from the second on.
  return IsOpen(kInterGate, config.timePlayToShowAd + config.timePlayToShowAdReduce * adsSeen);
}

bool AdGates::IsTimeToShowAdOpen() { return IsOpen(kAppOpenGate, AdsManager::GameConfig().timePlayToShowOpenAd); }

}  // namespace ads
