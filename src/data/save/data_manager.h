#pragma once

#include <any>

#include "data/save/data_manager_base.h"
#include "data/save/game_data.h"
#include "framework/state/game_state.h"

namespace data {

/// Loads the save file into the run's live records, counts plays and wins, and saves on pausing and quitting.
class DataManager : public DataManagerBase {
 public:
  using LoadedDelegate = engine::Event<>;

  static engine::Ref<DataManager>& Instance();

  // The live records: null until the first load, and the same objects from then on.
  static data::GameData* GameData();
  static data::GameConfig* GameConfig();
  static data::UserData* UserData();

  static bool IsLoaded();
  /// After every load.
  static LoadedDelegate& OnLoaded();
  /// Runs the manager's `Load`, if there is a manager.
  static engine::Routine DOLoad();
  static engine::Routine WaitDataLoaded();
  /// Refuses, with an error in the log, until the data has been loaded.
  static void Save();

  /// The build number; 0 without a manager.
  static int BundleVersion();
  static bool InReview() { return false; }
  /// Coins for one rewarded ad, which grow with the ads watched.
  static int SoftCurrencyByReward();

  /// Only the first load of a run reads the file: after it the live records are never older than the file is. A later
  /// one notifies at once, and again a frame later.
  engine::Routine Load();

  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { Save(); }

 private:
  void ReadRecords();
  void StampVersion();
  void NotifyLoaded();
  void OnGameStateChanged(framework::GameState current, framework::GameState last, const std::any& data);

  int _bundleVersion = 0;
  data::GameData _gameData;  ///< What a new installation starts with.
  engine::Event<> _onLoadCompleted;
};

}  // namespace data
