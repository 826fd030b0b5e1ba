/*
 * Maps names to debug actions and flags in one constant table, which `AdsManager::TriggerEvent`
 * searches through `Find`. A flag entry writes straight into the live settings, state or game
 * config, so the next request that reads it sees the change.
 */
#include "ads/facade/debug_switches.h"

#include "ads/core/ads_state.h"
#include "ads/facade/ads_manager.h"
#include "ads/facade/permissions.h"
#include "ads/settings/ads_settings.h"
#include "data/save/game_config.h"
#include "data/save/user_data.h"

namespace ads {
namespace {

/// The switch for the flag `Member` of the record that `Record` gives.
template <auto Record, auto Member>
constexpr DebugSwitch Flag(std::string_view name) {
  // `Record` is called anew on each use, so no pointer to the record is kept. As the lambdas
  // capture nothing, they convert to plain function pointers and the table can be `constexpr`.
  return {name, [](bool isOn) { Record().*Member = isOn; }, []() -> bool { return Record().*Member; }};
}

using data::GameConfig;

constexpr glm::ivec2 kTestMrecOffset{0, -32};  ///< Points, 32 down from the top.

// The entries without `read` ignore `isOn`: they run when switched off as well as on.
constexpr DebugSwitch kSwitches[] = {
    Flag<AdsState::Get, &AdsState::TestForceBackup>("TestForceBackup"),
    Flag<AdsManager::SettingsAds, &AdsSettings::useAdmobTestAdUnitId>("AdUseTest"),
    Flag<AdsManager::GameConfig, &GameConfig::adUseBackup>("AdUseBackup"),
    Flag<AdsManager::GameConfig, &GameConfig::adUseBackupBannerInter>("AdUseBackupBannerInter"),
    Flag<AdsManager::GameConfig, &GameConfig::adUseBackupRewardInter>("AdUseBackupRewardInter"),
    {"IsRemoveAds", [](bool isOn) { AdsManager::UserData().SetIsRemovedAds(isOn); },
     [] { return AdsManager::UserData().IsRemovedAds(); }},
    {"TestInterstitial", [](bool) { AdsManager::Instance()->TestInterstitial(); }},
    {"TestVideoReward", [](bool) { AdsManager::Instance()->TestVideoReward(); }},
    {"TestMrecDefault", [](bool) { AdsManager::ShowMrec(BannerPos::TopCenter, kTestMrecOffset); }},
    {"RequestReadPhoneState", [](bool) { Permissions::RequestPermission("android.permission.READ_PHONE_STATE"); }},
};

}  // namespace

// The match is exact, case included. The result points into the static table, so it stays valid
// and nobody frees it.
const DebugSwitch* DebugSwitch::Find(std::string_view name) {
  for (const DebugSwitch& entry : kSwitches) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace ads
