#pragma once

#include <any>

#include "data/save/data_manager_base.h"
#include "data/save/game_data.h"
#include "framework/state/game_state.h"

namespace engine {
class Label;
}

namespace data {

struct ConfiguredCatalogues;
struct PaintDatas;
class StageDatas;
class VehicleDatas;
struct WheelDatas;

/// Loads the save file into the run's live records, counts plays and wins, and saves on pausing and quitting.
class DataManager : public DataManagerBase {
 public:
  static void StartService();
  using LoadedDelegate = engine::Event<>;

  DataManager();
  ~DataManager() override;

  static engine::Ref<DataManager>& Instance();

  // The live records: null until the first load, and the same objects from then on.
  static data::GameData* GameData();
  static data::GameConfig* GameConfig();
  static data::UserData* UserData();
  // The live catalogues: null until then too, and for good where the manager's asset has none.
  static data::StageDatas* StageDatas();
  static data::VehicleDatas* VehicleDatas();
  static data::WheelDatas* WheelDatas();
  static data::PaintDatas* PaintDatas();
  /// Replaces the live stages by the variant "A" or "B", or else by the usual ones, with the progress last saved.
  static void ForceLevelVarial(std::string_view varial);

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

  // For debug controls to bind.
  void UnlockAll();
  /// Deletes the save file and all preferences. The live records stay as they are.
  void ResetData();
  /// Refreshes the summary of the player, if there is a label for it.
  void UpdateInfo();
  /// The version label keeps itself up to date.
  void UpdateVersionInfo() {}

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
  std::unique_ptr<ConfiguredCatalogues> _catalogues;
  engine::Event<> _onLoadCompleted;
  engine::Ref<engine::Label> _playerInfo;
};

}  // namespace data
