/*
 * Keeps the tunables in range by repairing them on reading: a getter that finds a bad number
 * overwrites the field and returns the repair, so these getters cannot be const. Each class lists
 * its tunables once, and both Describe and ListMembers run over that list, so the two cover the
 * same fields. The derived class adds a price curve that turns a level index into coins, and the
 * coins into a number of ads.
 */
#include "data/save/game_config.h"

#include <algorithm>
#include <cmath>

#include "data/core/plain_names.h"
#include "framework/nrbf/members.h"

namespace data {
namespace {

constexpr int kCoinsPerAd = 500;
// With 500 coins per ad, prices from 7500 coins up all come to this many ads.
constexpr int kMostAdsPerLevel = 15;

template <class Number>
Number Positive(Number& stored, Number repair) {
  // Written as a negation so that a NaN, which fails every comparison, is repaired too.
  if (!(stored > 0)) stored = repair;
  return stored;
}

int NotNegative(int& stored, int repair) {
  if (stored < 0) stored = repair;
  return stored;
}

template <class Number>
void SetIfPositive(Number& stored, Number value) {
  // A NaN fails this test as well and leaves the stored value alone.
  if (value > 0) stored = value;
}

}  // namespace

// The second number is what a stored value out of range is repaired to. It is not always the default: a reward of zero
// or less comes back as 10 or 100 coins, not as 50 or 500, and a negative most revivals as none.
int GameConfigBase::AdShowFromLevel() { return NotNegative(_adShowFromLevel, 0); }
int GameConfigBase::RewardLevel() { return Positive(_rewardLevel, 10); }
int GameConfigBase::RewardByAd() { return Positive(_rewardByAd, 100); }
float GameConfigBase::RewardLevelScale() { return Positive(_rewardLevelScale, 0.05f); }
int GameConfigBase::ReviceCountDown() { return NotNegative(_reviceCountDown, 5); }
int GameConfigBase::ReviceCountMax() { return NotNegative(_reviceCountMax, 0); }
int GameConfigBase::ReviceNoThankCountDown() { return NotNegative(_reviceNoThankCountDown, 2); }

void GameConfigBase::SetRewardLevel(int coins) { SetIfPositive(_rewardLevel, coins); }
void GameConfigBase::SetRewardByAd(int coins) { SetIfPositive(_rewardByAd, coins); }
void GameConfigBase::SetRewardLevelScale(float scale) { SetIfPositive(_rewardLevelScale, scale); }

void GameConfigBase::RepairNumbers() {
  // A fresh object supplies the defaults, so the initialisers in the header need not be repeated
  // here.
  const GameConfigBase defaults;
  // These are the class's five floats. A new one must be added here to be covered. The four times
  // have no getter that repairs them; a finite value, even a negative one, is left as it is.
  for (float GameConfigBase::*number :
       {&GameConfigBase::timePlayToShowAd, &GameConfigBase::timePlayToShowAdReduce, &GameConfigBase::timeToWaitOpenAd,
        &GameConfigBase::timePlayToShowOpenAd, &GameConfigBase::_rewardLevelScale}) {
    if (!std::isfinite(this->*number)) this->*number = defaults.*number;
  }
}

// The strings name the stored values and do not always match the fields, as with "_adInterOnStart"
// and adInterOnStart. Changing one would lose the match with records already saved. The fields are
// listed directly, not through their getters, so a number out of range passes through here
// unrepaired.
template <class List>
void GameConfigBase::ListTunables(List& list) {
  list.Add("bundleVersion", bundleVersion);
  list.Add("FTUE_Play", FTUE_Play);
  list.Add("_FTUE_Character", FTUE_Character);
  list.Add("_FTUE_CharacterSelect", FTUE_CharacterSelect);
  list.Add("_FTUE_Level", FTUE_Level);
  list.Add("_FTUE_LevelVariant", FTUE_LevelVariant);
  list.Add("_timePlayToShowAd", timePlayToShowAd);
  list.Add("_timePlayToShowAdReduce", timePlayToShowAdReduce);
  list.Add("_timeToWaitOpenAd", timeToWaitOpenAd);
  list.Add("_timePlayToShowOpenAd", timePlayToShowOpenAd);
  list.Add("_adShowFromLevel", _adShowFromLevel);
  list.Add("_adInterOnStart", adInterOnStart);
  list.Add("_adInterOnComplete", adInterOnComplete);
  list.Add("adShowInterFTUE", adShowInterFTUE);
  list.Add("adUseBackup", adUseBackup);
  list.Add("adUseBackupRewardInter", adUseBackupRewardInter);
  list.Add("adUseBackupBannerInter", adUseBackupBannerInter);
  list.Add("adUseOpenBackup", adUseOpenBackup);
  list.Add("adUseNative", adUseNative);
  list.Add("adUseInPlay", adUseInPlay);
  list.Add("forceInterToReward", forceInterToReward);
  list.Add("forceRewardToInter", forceRewardToInter);
  list.Add("_rewardLevel", _rewardLevel);
  list.Add("_rewardByAd", _rewardByAd);
  list.Add("_rewardLevelScale", _rewardLevelScale);
  list.Add("adMrecOpenUnitId", adMrecOpenUnitId);
  list.Add("adInterOpenUnitId", adInterOpenUnitId);
  list.Add("_reviceCountDown", _reviceCountDown);
  list.Add("_reviceCountMax", _reviceCountMax);
  list.Add("_reviceNoThankCountDown", _reviceNoThankCountDown);
  list.Add("_reviceFree", reviceFree);
  list.Add("_reviceType", reviceType);
}

void GameConfigBase::Describe(engine::Fields& fields) {
  PlainNames names{fields};
  ListTunables(names);
}

void GameConfigBase::ListMembers(framework::nrbf::Members& members) { ListTunables(members); }

// With the defaults, level 0 is free, level 3 costs 3 * 500 * 1 = 1500, and from level 20 on the
// price stays at 10000.
int GameConfig::GetPriceLevel(int level) {
  const double price = double(level) * LevelPriceBase() * LevelPriceScale();  // Too much for any integer, at worst.
  // Clamped before the conversion, because converting a double beyond the range of int is
  // undefined. A negative index gives 0. The upper bound has been repaired to be positive, so the
  // bounds are in the order that clamp requires.
  return int(std::clamp<double>(price, 0, LevePriceMax()));
}

// The division drops the remainder: 1500 coins make 3 ads, 499 make none, and 10000 make 20, which
// is cut to 15.
int GameConfig::GetAdsLevel(int level) { return std::min(GetPriceLevel(level) / kCoinsPerAd, kMostAdsPerLevel); }

int GameConfig::LevelPriceBase() { return Positive(_levelPriceBase, 500); }
int GameConfig::LevelPriceScale() { return Positive(_levelPriceScale, 1); }
int GameConfig::LevePriceMax() { return Positive(_levelPriceMax, 10000); }

// Hides the base's template of the same name, so the base's tunables are reached through its own
// Describe and ListMembers.
template <class List>
void GameConfig::ListTunables(List& list) {
  list.Add("_levelPriceBase", _levelPriceBase);
  list.Add("_levelPriceScale", _levelPriceScale);
  list.Add("_levelPriceMax", _levelPriceMax);
  list.Add("_levelTryByAds", levelTryByAds);
}

void GameConfig::Describe(engine::Fields& fields) {
  PlainNames names{fields};
  ListTunables(names);
  GameConfigBase::Describe(fields);
}

void GameConfig::ListMembers(framework::nrbf::Members& members) {
  ListTunables(members);
  GameConfigBase::ListMembers(members);
}

}  // namespace data
