/*
 * Keeps the run's records in one slot behind static accessors, while the manager object holds the
 * defaults and drives loading and saving. The first `Load` reads the file or clones the defaults,
 * makes the live catalogues and lays saved progress over them, then stamps the version, marks the
 * data as loaded and notifies. Changes of the game state then raise the counters in the records.
 * `Save` goes the other way, gathering the catalogues' progress into the records before writing
 * them. Until the first load, `Save`, `UnlockAll` and `ForceLevelVarial` change no data.
 */
#include "data/save/data_manager.h"

#include <cmath>

#include "data/core/reports.h"
#include "data/core/saturated_sum.h"
#include "data/items/live_copy.h"
#include "data/save/catalogues.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "engine/ui/label.h"
#include "framework/state/game_state_manager.h"

namespace data {
namespace {

using framework::GameState;

constexpr float kMostRewardFactor = 5;
constexpr int kUnlockSoftCurrency = 100000;
constexpr int kUnlockHardCurrency = 1000;

/// The live records. The live catalogues are kept by kind (see `Live`), so that vehicles find their parts without us.
struct LiveData {
  std::optional<GameData> records;
  bool isLoaded = false;
  DataManager::LoadedDelegate onLoaded;
};

LiveData& State() { return engine::Slot<LiveData>(); }

}  // namespace

// The constructor and destructor are defined here because the header only declares
// `ConfiguredCatalogues`, and `unique_ptr` needs the full type to delete it.
DataManager::DataManager() : _catalogues(std::make_unique<ConfiguredCatalogues>()) {}
DataManager::~DataManager() = default;

engine::Ref<DataManager>& DataManager::Instance() { return engine::Singleton<DataManager>(); }
// The accessors share their types' names and hide them inside the class, hence the `data::` before
// types in the member functions.
GameData* DataManager::GameData() { return State().records ? &*State().records : nullptr; }
GameConfig* DataManager::GameConfig() { return GameData() ? GameData()->gameConfig.get() : nullptr; }
UserData* DataManager::UserData() { return GameData() ? GameData()->userData.get() : nullptr; }
StageDatas* DataManager::StageDatas() { return Live<data::StageDatas>(); }
VehicleDatas* DataManager::VehicleDatas() { return Live<data::VehicleDatas>(); }
WheelDatas* DataManager::WheelDatas() { return Live<data::WheelDatas>(); }
PaintDatas* DataManager::PaintDatas() { return Live<data::PaintDatas>(); }
bool DataManager::IsLoaded() { return State().isLoaded; }
DataManager::LoadedDelegate& DataManager::OnLoaded() { return State().onLoaded; }
int DataManager::BundleVersion() { return Instance() ? Instance()->_bundleVersion : 0; }

void DataManager::Describe(engine::Fields& fields) {
  DataManagerBase::Describe(fields);
  fields.Add("bundleVersion", _bundleVersion);
  fields.Add("gameData", _gameData);
  fields.Add("onLoadCompleted", _onLoadCompleted);
  fields.Add("playerInfo", _playerInfo);
  _catalogues->Describe(fields);
  fields.AddCall("UnlockAll", this, &DataManager::UnlockAll);
  fields.AddCall("ResetData", this, &DataManager::ResetData);
  fields.AddCall("UpdateInfo", this, &DataManager::UpdateInfo);
}

void DataManager::Awake() {
  // A second manager stops here, before it subscribes, so plays and wins are not counted twice.
  if (!engine::ClaimSingleton(*this)) return;
  DataManagerBase::Awake();
  engine::Scenes::KeepAcrossLoads(GetNode());
  framework::GameStateManager::OnGameStateChanged().Subscribe(this, &DataManager::OnGameStateChanged);
  VehicleBase::OnUpgradeChanged().Subscribe(this, [this] { UpdateInfo(); });
}

void DataManager::Start() {
  // `Start` can still run on a manager that failed to claim the singleton, hence the last check.
  if (_loadOnStart && !IsLoaded() && Instance() == this) StartRoutine(Load());
}

void DataManager::OnApplicationPause(bool paused) {
  if (paused && _saveOnPause) Save();
}

engine::Routine DataManager::DOLoad() {
  if (Instance()) co_await Instance()->Load();
}

engine::Routine DataManager::WaitDataLoaded() {
  while (!IsLoaded()) co_await engine::NextFrame();
}

engine::Routine DataManager::Load() {
  const engine::Ref<DataManager> self = this;  // The routine may belong to a caller that outlives the manager.
  if (IsLoaded()) {
    // Listeners hear this before `StampVersion` runs again, so they still see the earlier
    // `isFirstTime`.
    NotifyLoaded();
    co_await engine::NextFrame();
    // The manager may have been destroyed during that frame, and the steps below use its members.
    if (!self) co_return;
  } else {
    ReadRecords();
  }
  StampVersion();
  State().isLoaded = true;
  NotifyLoaded();
  co_await engine::NextFrame();
}

void DataManager::ReadRecords() {
  const std::optional<data::GameData> saved = DataManagerBase::Load<data::GameData>();
  // The records must be in the slot before the lines below, as `UserData()` reads them from there.
  // The clone keeps a new installation's changes out of `_gameData`.
  data::GameData& records = State().records.emplace(saved.value_or(_gameData.Clone()));
  if (!records.gameConfig) records.gameConfig = _gameData.gameConfig;
  records.gameConfig->RepairNumbers();
  if (!records.userData) records.userData = _gameData.userData;
  _catalogues->CopyToLive();
  // Saved progress goes onto the fresh copies made just above; a new installation keeps them as
  // configured.
  if (saved) LiveCatalogues::Restore(records);
  UserData()->SetSession(SaturatedSum(UserData()->Session(), 1));
}

void DataManager::StampVersion() {
  data::UserData& user = *UserData();
  // This is read before the install version is written. With build 12, the first load finds 0,
  // sets the flag and stores 12; a later load finds 12 and clears the flag.
  user.isFirstTime = user.VersionInstall() == 0;
  user.SetIsNew(user.isFirstTime);
  if (user.isFirstTime) user.SetVersionInstall(_bundleVersion);
  user.SetVersionCurrent(_bundleVersion);
}

void DataManager::NotifyLoaded() {
  OnLoaded().Raise();
  _onLoadCompleted.Raise();
}

void DataManager::Save() {
  if (!Instance()) return engine::LogError("DataManager NULL");
  if (!IsLoaded()) return engine::LogError("DataManager IsLoaded: False");
  // The records hold the catalogues' progress only as of the last store, so it is gathered anew
  // before writing.
  LiveCatalogues::Store(*GameData());
  DataManagerBase::Save(*GameData());
}

void DataManager::OnGameStateChanged(GameState current, GameState last, const std::any&) {
  data::UserData* user = UserData();
  if (!user || !VehicleDatas()) return;
  // Both endings count as completed, but only `Complete` is a win: two wins and a loss give
  // `totalWin` 2 and `totalComplete` 3, and the third report carries level 3.
  if (current == GameState::GameOver || current == GameState::Complete) {
    if (current == GameState::Complete) user->totalWin = SaturatedSum(user->totalWin, 1);
    user->totalComplete = SaturatedSum(user->totalComplete, 1);
    const VehicleBase* vehicle = VehicleDatas()->Current();
    const LevelUpReport report{.level = user->totalComplete, .levelName = vehicle ? vehicle->id : ""};
    Reports::Get().levelUp.Raise(report);
  } else if (current == GameState::Play || last == GameState::Ready) {
    // Going from Ready to Play meets both halves of the condition and still counts once.
    user->SetTotalPlay(SaturatedSum(user->TotalPlay(), 1));
  }
  UpdateInfo();
}

void DataManager::UpdateInfo() {
  // `ReadRecords` fills the user record before the live stages, so checking the stages covers
  // `UserData()` too.
  if (!_playerInfo || !StageDatas()) return;
  const data::UserData& user = *UserData();
  const auto nameOf = [](const ItemData* item) { return item ? item->Name() : ""; };
  _playerInfo->SetText(
      fmt::format("PLAYER INFO:\nWin - Compelete - Play: {} - {} - {}\nWin - Lose Streak: {} - {}\nPoint: {}\nStage - "
                  "Level: {} - {}",
                  user.totalWin, user.totalComplete, user.TotalPlay(), user.WinStreak(), user.LoseStreak(),
                  user.LevelPoint(), nameOf(StageDatas()->Current()), nameOf(StageDatas()->CurrentLevel())));
}

void DataManager::ForceLevelVarial(std::string_view varial) {
  if (!IsLoaded()) return;
  if (Instance()) {
    if (const auto& stages = Instance()->_catalogues->StagesOf(varial)) LiveCopy<data::StageDatas>().emplace(*stages);
  }
  LiveCatalogues::RestoreStages(*GameData());
}

void DataManager::UnlockAll() {
  if (IsLoaded()) {
    LiveCatalogues::UnlockAll();
    UserData()->SetTotalSoftCurrency(SaturatedSum(UserData()->TotalSoftCurrency(), kUnlockSoftCurrency));
    UserData()->SetTotalHardCurrency(SaturatedSum(UserData()->TotalHardCurrency(), kUnlockHardCurrency));
  }
  Save();
}

void DataManager::ResetData() {
  Reset();
  _catalogues->ResetData();
  engine::Log("ResetData DONE!");
}

// With a base of 100 and a scale of 0.5, 3 ads give (1.5 + 1) * 100 = 250 coins, and 20 ads would
// give 1100 but stop at 5 * 100 = 500. The base must not be negative, or the lower bound of the
// clamp would exceed the upper.
int DataManager::SoftCurrencyByReward() {
  // Before the first load, a temporary config supplies its default reward.
  if (!UserData()) return data::GameConfig().RewardByAd();
  const float base = float(GameConfig()->RewardByAd());
  const float coins = (float(UserData()->AdTotal()) * GameConfig()->RewardLevelScale() + 1) * base;
  return engine::RoundToInt(std::clamp(std::floor(coins), base, kMostRewardFactor * base));
}

// This hides the base's `StartService` and does not call it; the slot for the file name needs its
// own start.
void DataManager::StartService() { engine::StartSlot<LiveData>(); }

}  // namespace data
