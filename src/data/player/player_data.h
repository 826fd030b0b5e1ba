#pragma once

#include <string_view>

#include "data/player/statistics_name.h"
#include "data/prefs/player_pref.h"

namespace data {

// Names with a bought flag that are in no catalogue, or stand for no item.
inline constexpr std::string_view kManualModeItem = "Manual Mode";
inline constexpr std::string_view kLevelEditorItem = "Level Editor";
inline constexpr std::string_view kNoItem = "None";

/// The player's progress and settings. The run's one instance is `App::UserData()`, which has the registry set up
/// first.
class PlayerData {
 public:
  static void StartService();
  /// The instance, for what lies below the registry. It reads the store when it is first asked for.
  static PlayerData& Current();

  PlayerPrefInt Coins{"Coins", kScrambled, 100};
  PlayerPrefInt GoalIndex{"GoalIndex", kScrambled, 0};
  PlayerPrefFloat GoalValue{"GoalValue", kScrambled, 0};  ///< Runs ahead of the store during a ride.
  PlayerPrefBool Sound{"Sound", kScrambled, true};
  PlayerPrefBool SlowMo{"SlowMo", kScrambled, true};
  PlayerPrefInt PlayedTime{"PlayedTime", kScrambled, 0};            ///< Whole seconds.
  PlayerPrefInt BackGroundColor{"BackGroundColor", kScrambled, 0};  ///< An index into the palette.
  PlayerPrefInt GroundColor{"GroundColor", kScrambled, 0};          ///< An index into the palette.
  PlayerPrefInt ParallaxElement{"ParallaxElement", kScrambled, 0};  ///< The number below "ParallaxElements/".

  // The values that exist once per item, level or statistic are not held in memory: each access goes to the store.

  static bool GetItemBuyStatus(std::string_view itemName);
  static void SetAndSaveItemBuyStatus(std::string_view itemName, bool status);
  /// Whether the flag has ever been stored, either way.
  static bool HasItemBuyStatus(std::string_view itemName);

  /// A player-made level goes by `CustomLevel::RecordName`.
  static int GetLevelRecord(std::string_view levelName);
  /// Does not compare: the caller decides that the score beats the record.
  static void SetAndSaveLevelRecord(std::string_view levelName, int score);
  static void RemoveLevelRecord(std::string_view levelName);

  static int GetStatistics(StatisticsName name);
  static void SetStatistics(StatisticsName name, int value);
  /// The sum is never less than 0.
  static void AddStatistics(StatisticsName name, int value);

  /// Saves every value above but `Sound`.
  void SaveAll() const;

 private:
  static constexpr bool kScrambled = true;
};

}  // namespace data
