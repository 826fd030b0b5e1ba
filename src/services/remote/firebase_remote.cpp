/*
 * Sends the game's tunables out as remote defaults and writes the fetched values back into
 * GameConfig. One table, kTunables, drives both directions: Defaults reads every row for Init, and
 * Apply writes every row once the fetch started by Get has succeeded. FirebaseManager does the
 * waiting and fetching, so this code only supplies the values, the callback and the time limits.
 */
#include "services/remote/firebase_remote.h"

#include "data/save/data_manager.h"
#include "engine/core/log.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/remote_values.h"

namespace services {
namespace {

using data::GameConfig;

constexpr float kTimeOut = 2.5f;  ///< Seconds, for each wait.
constexpr double kCacheExpirationHours = 12;

// One row of the table. Plain function pointers suffice, since the lambdas that fill them capture
// nothing, and this lets the table be built at compile time.
struct RemoteTunable {
  const char* key;
  engine::Value (*read)(GameConfig& config);
  /// Leaves the tunable as it is if the service has no usable value.
  void (*apply)(GameConfig& config, std::string_view key);
};

/// `Get` is a field, or an accessor that goes with `Set`.
template <auto Get, auto... Set>
constexpr RemoteTunable Tunable(const char* key) {
  using Type = std::remove_reference_t<std::invoke_result_t<decltype(Get), GameConfig&>>;
  return {key, [](GameConfig& config) -> engine::Value { return std::invoke(Get, config); },
          [](GameConfig& config, std::string_view name) {
            // Without a remote value the present one is written back, so a setter runs in either
            // case.
            const Type value = ReadRemoteValue<Type>(name).value_or(std::invoke(Get, config));
            // With no `Set`, `Get` must point to a data member, as it is assigned through. With
            // one, this branch is dropped and the fold below calls the setter: "adShowFromLevel"
            // goes through `SetAdShowFromLevel`.
            if constexpr (sizeof...(Set) == 0) config.*Get = value;
            ((config.*Set)(value), ...);
          }};
}

// A new tunable needs just a row here to be both offered as a default and overwritten.
constexpr RemoteTunable kTunables[] = {
    Tunable<&GameConfig::bundleVersion>("bundleVersion"),
    Tunable<&GameConfig::FTUE_Play>("FTUE_Play"),
    Tunable<&GameConfig::FTUE_Character>("FTUE_Character"),
    Tunable<&GameConfig::FTUE_CharacterSelect>("FTUE_CharacterSelect"),
    Tunable<&GameConfig::FTUE_Level>("FTUE_Level"),
    Tunable<&GameConfig::FTUE_LevelVariant>("FTUE_LevelVariant"),
    Tunable<&GameConfig::timePlayToShowAd>("timePlayToShowAd"),
    Tunable<&GameConfig::timePlayToShowAdReduce>("timePlayToShowAdReduce"),
    Tunable<&GameConfig::timePlayToShowOpenAd>("timePlayToShowOpenAd"),
    Tunable<&GameConfig::timeToWaitOpenAd>("timeToWaitOpenAd"),
    Tunable<&GameConfig::adShowInterFTUE>("adShowInterFTUE"),
    Tunable<&GameConfig::AdShowFromLevel, &GameConfig::SetAdShowFromLevel>("adShowFromLevel"),
    Tunable<&GameConfig::adInterOnStart>("adInterOnStart"),
    Tunable<&GameConfig::adInterOnComplete>("adInterOnComplete"),
    Tunable<&GameConfig::adUseBackup>("adUseBackup"),
    Tunable<&GameConfig::adUseBackupRewardInter>("adUseBackupRewardInter"),
    Tunable<&GameConfig::adUseBackupBannerInter>("adUseBackupBannerInter"),
    Tunable<&GameConfig::adUseOpenBackup>("adUseOpenBackup"),
    Tunable<&GameConfig::adUseNative>("adUseNative"),
    Tunable<&GameConfig::adUseInPlay>("adUseInPlay"),
    Tunable<&GameConfig::forceInterToReward>("forceInterToReward"),
    Tunable<&GameConfig::forceRewardToInter>("forceRewardToInter"),
    Tunable<&GameConfig::RewardLevel, &GameConfig::SetRewardLevel>("rewardLevel"),
    Tunable<&GameConfig::RewardByAd, &GameConfig::SetRewardByAd>("rewardByAd"),
    Tunable<&GameConfig::RewardLevelScale, &GameConfig::SetRewardLevelScale>("rewardLevelScale"),
    Tunable<&GameConfig::adInterOpenUnitId>("adInterOpenUnitId"),
    Tunable<&GameConfig::adMrecOpenUnitId>("adMrecOpenUnitId"),
};

engine::Value::Members Defaults() {
  engine::Value::Members defaults;
  // Before the game's data is there, the list stays empty.
  if (GameConfig* config = data::DataManager::GameConfig()) {
    for (const RemoteTunable& tunable : kTunables) defaults.emplace_back(tunable.key, tunable.read(*config));
  }
  return defaults;
}

void Apply(FirebaseStatus status) {
  GameConfig* config = data::DataManager::GameConfig();
  if (status != FirebaseStatus::Success || !config) return;
  engine::Guarded("the remote configuration", [config] {
    for (const RemoteTunable& tunable : kTunables) tunable.apply(*config, tunable.key);
    // Saved once, after the loop, and so not reached if a row throws.
    data::DataManager::Save();
  });
  FirebaseManager::LogStatus();
}

}  // namespace

// `Defaults()` is evaluated when `Init` is called, not when the routine is awaited, so the data
// must be loaded by then.
engine::Routine FirebaseRemote::Init() { return FirebaseManager::DoCheckStatus(Defaults(), kTimeOut); }

engine::Routine FirebaseRemote::Get() {
  return FirebaseManager::DoFetchRemoteData(Apply, kCacheExpirationHours, kTimeOut);
}

}  // namespace services
