/*
 * Holds the tables that say who may serve an interstitial or rewarded request under each default
 * network. `FindChain` picks the row for a pair, and `AdRouter` walks its routes in the order
 * written here, then its backup steps if no route was open. Order is therefore priority: moving a
 * line changes which ad is shown or which AdMob format is set up first.
 */
#include "ads/facade/fallback_chains.h"

// Some suffixes name another network or format than their route's. Dashboards know the routes by them, so they stay.
namespace ads {
namespace {

using enum AdMediation;
using enum AdType;
using enum RouteSwitch;

// IRON has no route of its own here. `Serve` asks it only when none of these is open.
constexpr Route kIronInter[] = {
    {MAX, Inter, "ShowInterstitial IRON --> MAX Show", "_iron_max"},
    {ADMOB, Inter, "ShowInterstitial IRON --> ADMOB Show Inter", "_iron_admob_inter"},
    {ADMOB, InterReward, "ShowInterstitial IRON --> ADMOB Show Reward Inter", "_iron_admob_reward_inter"},
    {ADMOB, MrecInter, "ShowInterstitial IRON --> ADMOB Show Banner Inter", "_iron_admob_banner_inter"},
};
constexpr BackupStep kIronInterBackups[] = {
    {Backup, Inter, "ShowInterstitial IRON Inter --> NOT AVAIABLE --> ADMOB Init Inter"},
    {BackupRewardInter, InterReward, "ShowInterstitial IRON Inter --> NOT AVAIABLE --> ADMOB Init InterReward"},
    {BackupBannerInter, MrecInter, "ShowInterstitial IRON Inter --> NOT AVAIABLE --> ADMOB Init InterBanner"},
};

constexpr Route kMaxInter[] = {
    {MAX, Inter, "ShowInterstitial MAX Show", nullptr, NotForcingBackup},
    {ADMOB, Inter, "ShowInterstitial MAX --> ADMOB Show", "_max_admob_reward"},
    {ADMOB, InterReward, "ShowInterstitial MAX --> ADMOB Show", "_max_admob_reward_inter"},
    {ADMOB, MrecInter, "ShowInterstitial MAX --> ADMOB Show Banner Inter", "_max_admob_banner_inter"},
};
constexpr BackupStep kMaxInterBackups[] = {
    {Backup, Inter, "ShowInterstitial MAX Inter --> NOT AVAIABLE --> ADMOB Init Inter"},
    {BackupRewardInter, InterReward, "ShowInterstitial MAX Inter --> NOT AVAIABLE --> ADMOB Init Reward Inter"},
    {BackupBannerInter, MrecInter, "ShowInterstitial MAX Inter --> NOT AVAIABLE --> ADMOB Init Banner Inter"},
};

// The last route answers with a rewarded ad and opens only while `interToReward` is set. It comes
// after the three interstitial formats, so it is used when none of them is ready.
constexpr Route kAdmobInter[] = {
    {ADMOB, Inter, "ShowInterstitial ADMOB show", "_max_admob_reward"},
    {ADMOB, InterReward, "ShowInterstitial ADMOB --> ADMOB Show", "_max_admob_reward_inter"},
    {ADMOB, MrecInter, "ShowInterstitial ADMOB --> ADMOB Show Banner Inter", "_max_admob_banner_inter"},
    {ADMOB, Reward, "ShowInterstitial ADMOB Inter --> ADMOB Reward", "_Reward", InterToReward},
};
// Shares MAX's steps without the first, leaving InterReward and MrecInter. AdMob's own Inter needs
// no step, as `Serve` has just asked it as the default network. This relies on Inter staying first
// in `kMaxInterBackups`: a line put before it would bring it back in here.
constexpr auto kAdmobInterBackups = std::span(kMaxInterBackups).subspan(1);

constexpr Route kIronReward[] = {
    {MAX, Reward, "ShowVideoReward IRON --> MAX", "_iron_max"},
    {ADMOB, Reward, "ShowVideoReward IRON --> ADMOB", "_iron_admob_reward"},
    {ADMOB, InterReward, "ShowVideoReward IRON --> ADMOB", "_iron_admob_reward_inter"},
};
constexpr BackupStep kIronRewardBackups[] = {
    {Backup, Reward, "ShowInterstitial IRON Reward --> NOT AVAIABLE --> ADMOB Init Reward"},
    {BackupRewardInter, InterReward, "ShowInterstitial IRON Reward --> NOT AVAIABLE --> ADMOB Init Reward Inter"},
};

constexpr Route kMaxReward[] = {
    {MAX, Reward, nullptr, nullptr, NotForcingBackup},
    {ADMOB, Reward, "ShowVideoReward MAX --> ADMOB", "_max_admob_reward"},
    {ADMOB, InterReward, "ShowVideoReward MAX --> ADMOB RewardInter", "_max_admob_reward_inter"},
};
constexpr BackupStep kMaxRewardBackups[] = {
    {Backup, Reward, "ShowInterstitial MAX Reward --> NOT AVAIABLE --> ADMOB Init Reward"},
    {BackupRewardInter, InterReward, "ShowInterstitial MAX Reward --> NOT AVAIABLE --> ADMOB Init Reward Inter"},
};

constexpr Route kAdmobReward[] = {
    {ADMOB, Reward, "ShowVideoReward ADMOB Show", nullptr},
    {ADMOB, InterReward, "ShowVideoReward ADMOB --> ADMOB RewardInter", "_iron_admob_reward_inter"},
    {ADMOB, Inter, "ShowVideoReward ADMOB Reward --> ADMOB Inter", "_Inter", RewardToInter},
};
// `Always` makes the first step independent of the tunables; it is still passed over once the
// Reward format is initialised.
constexpr BackupStep kAdmobRewardBackups[] = {
    {Always, Reward, "ShowInterstitial ADMOB Reward --> NOT AVAIABLE --> ADMOB Init Reward"},
    {BackupRewardInter, InterReward, "ShowInterstitial ADMOB Reward --> NOT AVAIABLE --> ADMOB Init Reward Inter"},
};

// One row for each pair of kind and network. The spans only point at the arrays above, which must
// keep static storage.
constexpr FallbackChain kChains[] = {
    {Inter, IRON, kIronInter, kIronInterBackups, "ShowInterstitial IRON Inter"},
    {Inter, MAX, kMaxInter, kMaxInterBackups, "ShowInterstitial MAX Inter"},
    {Inter, ADMOB, kAdmobInter, kAdmobInterBackups, "ShowInterstitial ADMOB Inter"},
    {Reward, IRON, kIronReward, kIronRewardBackups, "ShowVideoReward IRON Reward"},
    {Reward, MAX, kMaxReward, kMaxRewardBackups, "ShowVideoReward MAX Inter"},
    {Reward, ADMOB, kAdmobReward, kAdmobRewardBackups, "ShowVideoReward IRON Reward"},
};

}  // namespace

// Other kinds, such as a banner, have no row either and also give null, on which `Serve` refuses
// the request.
const FallbackChain* FindChain(AdType request, AdMediation defaultNetwork) {
  for (const FallbackChain& chain : kChains) {
    if (chain.request == request && chain.defaultNetwork == defaultNetwork) return &chain;
  }
  return nullptr;
}

}  // namespace ads
