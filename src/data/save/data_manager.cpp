#include "data/save/data_manager.h"

#include <cmath>

#include "data/catalogues/reports.h"
#include "data/catalogues/saturated_sum.h"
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

struct LiveData {
  std::optional<GameData> records;
  std::optional<Catalogues> catalogues;
  bool isLoaded = false;
  DataManager::LoadedDelegate onLoaded;
};

LiveData& Live() { return engine::Slot<LiveData>(); }

template <class Catalogue>
Catalogue* LiveCatalogue(std::optional<Catalogue> Catalogues::*member) {
  if (!Live().catalogues) return nullptr;
  std::optional<Catalogue>& catalogue = *Live().catalogues.*member;
  return catalogue ? &*catalogue : nullptr;
}

}  // namespace

DataManager::DataManager() : _catalogues(std::make_unique<ConfiguredCatalogues>()) {}
DataManager::~DataManager() = default;

engine::Ref<DataManager>& DataManager::Instance() { return engine::Singleton<DataManager>(); }
GameData* DataManager::GameData() { return Live().records ? &*Live().records : nullptr; }
GameConfig* DataManager::GameConfig() { return GameData() ? GameData()->gameConfig.get() : nullptr; }
UserData* DataManager::UserData() { return GameData() ? GameData()->userData.get() : nullptr; }
StageDatas* DataManager::StageDatas() { return LiveCatalogue(&Catalogues::stages); }
VehicleDatas* DataManager::VehicleDatas() { return LiveCatalogue(&Catalogues::vehicles); }
WheelDatas* DataManager::WheelDatas() { return LiveCatalogue(&Catalogues::wheels); }
PaintDatas* DataManager::PaintDatas() { return LiveCatalogue(&Catalogues::paints); }
bool DataManager::IsLoaded() { return Live().isLoaded; }
DataManager::LoadedDelegate& DataManager::OnLoaded() { return Live().onLoaded; }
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
  if (!engine::ClaimSingleton(*this)) return;
  DataManagerBase::Awake();
  engine::Scenes::KeepAcrossLoads(GetNode());
  framework::GameStateManager::OnGameStateChanged().Subscribe(this, &DataManager::OnGameStateChanged);
  VehicleBase::OnUpgradeChanged().Subscribe(this, [this] { UpdateInfo(); });
}

void DataManager::Start() {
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
    NotifyLoaded();
    co_await engine::NextFrame();
    if (!self) co_return;
  } else {
    ReadRecords();
  }
  StampVersion();
  Live().isLoaded = true;
  NotifyLoaded();
  co_await engine::NextFrame();
}

void DataManager::ReadRecords() {
  const std::optional<data::GameData> saved = DataManagerBase::Load<data::GameData>();
  data::GameData& records = Live().records.emplace(saved.value_or(_gameData.Clone()));
  if (!records.gameConfig) records.gameConfig = _gameData.gameConfig;
  records.gameConfig->RepairNumbers();
  if (!records.userData) records.userData = _gameData.userData;
  Live().catalogues.emplace(*_catalogues);
  if (saved) Live().catalogues->Restore(records);
  UserData()->SetSession(SaturatedSum(UserData()->Session(), 1));
}

void DataManager::StampVersion() {
  data::UserData& user = *UserData();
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
  Live().catalogues->Store(*GameData());
  DataManagerBase::Save(*GameData());
}

void DataManager::OnGameStateChanged(GameState current, GameState last, const std::any&) {
  data::UserData* user = UserData();
  if (!user || !VehicleDatas()) return;
  if (current == GameState::GameOver || current == GameState::Complete) {
    if (current == GameState::Complete) user->totalWin = SaturatedSum(user->totalWin, 1);
    user->totalComplete = SaturatedSum(user->totalComplete, 1);
    const VehicleBase* vehicle = VehicleDatas()->Current();
    const LevelUpReport report{.level = user->totalComplete, .levelName = vehicle ? vehicle->id : ""};
    Reports::Get().levelUp.Raise(report);
  } else if (current == GameState::Play || last == GameState::Ready) {
    user->SetTotalPlay(SaturatedSum(user->TotalPlay(), 1));
  }
  UpdateInfo();
}

void DataManager::UpdateInfo() {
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
  Catalogues& live = *Live().catalogues;
  if (Instance()) {
    if (const auto& stages = Instance()->_catalogues->StagesOf(varial)) live.stages.emplace(*stages);
  }
  live.RestoreStages(*GameData());
}

void DataManager::UnlockAll() {
  if (IsLoaded()) {
    Live().catalogues->UnlockAll();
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

int DataManager::SoftCurrencyByReward() {
  if (!UserData()) return data::GameConfig().RewardByAd();
  const float base = float(GameConfig()->RewardByAd());
  const float coins = (float(UserData()->AdTotal()) * GameConfig()->RewardLevelScale() + 1) * base;
  return engine::RoundToInt(std::clamp(std::floor(coins), base, kMostRewardFactor * base));
}

}  // namespace data
