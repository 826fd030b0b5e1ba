#pragma once

#include <string>

#include "data/items/currency_type.h"
#include "framework/nrbf/stored_class.h"

namespace engine {
class Fields;
}

namespace data {

/// The tunables that the framework reads. Those behind accessors are repaired on reading if they are out of range.
class GameConfigBase {
 public:
  /// Completed levels before the first interstitial.
  int AdShowFromLevel();
  void SetAdShowFromLevel(int level) { _adShowFromLevel = level; }

  // The rewards ignore a write of zero or less.
  int RewardLevel();
  void SetRewardLevel(int coins);
  int RewardByAd();
  void SetRewardByAd(int coins);
  /// The growth of `RewardByAd` with each ad watched, as a fraction of it.
  float RewardLevelScale();
  void SetRewardLevelScale(float scale);

  int ReviceCountDown();
  void SetReviceCountDown(int seconds) { _reviceCountDown = seconds; }
  int ReviceCountMax();
  void SetReviceCountMax(int count) { _reviceCountMax = count; }
  int ReviceNoThankCountDown();
  void SetReviceNoThankCountDown(int seconds) { _reviceNoThankCountDown = seconds; }

  /// Puts back the default of each number that is infinite or no number at all, which no game means or writes.
  void RepairNumbers();

  int bundleVersion = 999999999;

  // The first-time user experience.
  bool FTUE_Play = true;  ///< The first launch goes straight to `FTUE_Level`, if there is such a level.
  std::string FTUE_Character = "masarati";
  bool FTUE_CharacterSelect = false;
  std::string FTUE_Level;
  std::string FTUE_LevelVariant;

  float timePlayToShowAd = 15;        ///< Seconds between interstitials.
  float timePlayToShowAdReduce = 15;  ///< Seconds added to that for each of the first two ads seen.
  float timeToWaitOpenAd = 8.6f;      ///< Seconds that the splash waits for an ad.
  float timePlayToShowOpenAd = 15;    ///< Seconds between an ad and an app-open ad.
  bool adInterOnStart = true;         ///< Choosing a level forces an interstitial.
  bool adInterOnComplete = true;      ///< So does the end screen.
  int adShowInterFTUE = 1;            ///< Launches on which the splash shows an interstitial.
  bool adUseBackup = false;
  bool adUseBackupRewardInter = false;
  bool adUseBackupBannerInter = false;
  bool adUseOpenBackup = false;
  bool adUseNative = false;
  bool adUseInPlay = false;
  bool forceInterToReward = false;
  bool forceRewardToInter = false;
  std::string adMrecOpenUnitId;
  std::string adInterOpenUnitId;

  int reviceFree = 1;
  CurrencyType reviceType = CurrencyType::Level;

 protected:
  void Describe(engine::Fields& fields);
  void ListMembers(framework::nrbf::Members& members);

 private:
  template <class List>
  void ListTunables(List& list);

  int _adShowFromLevel = 0;
  int _rewardLevel = 50;
  int _rewardByAd = 500;
  float _rewardLevelScale = 0.05f;
  int _reviceCountDown = 5;
  int _reviceCountMax = 3;
  int _reviceNoThankCountDown = 2;
};

/// The game's tunables: the framework's, and the curve of the level prices.
class GameConfig : public GameConfigBase {
 public:
  static constexpr framework::nrbf::StoredClass kStoredAs{.name = "GameConfig"};

  /// In coins, for the level of that index.
  int GetPriceLevel(int level);
  /// The rewarded ads that unlock the level of that index.
  int GetAdsLevel(int level);

  int LevelPriceBase();
  void SetLevelPriceBase(int coins) { _levelPriceBase = coins; }
  int LevelPriceScale();
  void SetLevelPriceScale(int scale) { _levelPriceScale = scale; }
  int LevePriceMax();
  void SetLevePriceMax(int coins) { _levelPriceMax = coins; }

  void Describe(engine::Fields& fields);
  void ListMembers(framework::nrbf::Members& members);

  bool levelTryByAds = true;  ///< A level that the player cannot afford may be tried for an ad.

 private:
  template <class List>
  void ListTunables(List& list);

  int _levelPriceBase = 500;
  int _levelPriceScale = 1;
  int _levelPriceMax = 10000;
};

}  // namespace data
