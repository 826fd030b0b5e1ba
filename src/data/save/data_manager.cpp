#include "data/save/data_manager.h"

#include <cmath>

#include "data/catalogues/saturated_sum.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "framework/state/game_state_manager.h"

namespace data {
namespace {

using framework::GameState;

constexpr float kMostRewardFactor = 5;

struct LiveData {
  std::optional<GameData> records;
  bool isLoaded = false;
  DataManager::LoadedDelegate onLoaded;
};

LiveData& Live() { return engine::Slot<LiveData>(); }

}  // namespace

engine::Ref<DataManager>& DataManager::Instance() { return engine::Singleton<DataManager>(); }
GameData* DataManager::GameData() { return Live().records ? &*Live().records : nullptr; }
GameConfig* DataManager::GameConfig() { return GameData() ? GameData()->gameConfig.get() : nullptr; }
UserData* DataManager::UserData() { return GameData() ? GameData()->userData.get() : nullptr; }
bool DataManager::IsLoaded() { return Live().isLoaded; }
DataManager::LoadedDelegate& DataManager::OnLoaded() { return Live().onLoaded; }
int DataManager::BundleVersion() { return Instance() ? Instance()->_bundleVersion : 0; }

void DataManager::Describe(engine::Fields& fields) {
  DataManagerBase::Describe(fields);
  fields.Add("bundleVersion", _bundleVersion);
  fields.Add("gameData", _gameData);
  fields.Add("onLoadCompleted", _onLoadCompleted);
}

void DataManager::Awake() {
  if (!engine::ClaimSingleton(*this)) return;
  DataManagerBase::Awake();
  engine::Scenes::KeepAcrossLoads(GetNode());
  framework::GameStateManager::OnGameStateChanged().Subscribe(this, &DataManager::OnGameStateChanged);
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
  data::GameData& records = Live().records.emplace(DataManagerBase::Load<data::GameData>().value_or(_gameData.Clone()));
  if (!records.gameConfig) records.gameConfig = _gameData.gameConfig;
  if (!records.userData) records.userData = _gameData.userData;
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
  DataManagerBase::Save(*GameData());
}

void DataManager::OnGameStateChanged(GameState current, GameState last, const std::any&) {
  data::UserData* user = UserData();
  if (!user) return;
  if (current == GameState::GameOver || current == GameState::Complete) {
    if (current == GameState::Complete) user->totalWin = SaturatedSum(user->totalWin, 1);
    user->totalComplete = SaturatedSum(user->totalComplete, 1);
  } else if (current == GameState::Play || last == GameState::Ready) {
    user->SetTotalPlay(SaturatedSum(user->TotalPlay(), 1));
  }
}

int DataManager::SoftCurrencyByReward() {
  if (!UserData()) return data::GameConfig().RewardByAd();
  const float base = float(GameConfig()->RewardByAd());
  const float coins = (float(UserData()->AdTotal()) * GameConfig()->RewardLevelScale() + 1) * base;
  return engine::RoundToInt(std::clamp(std::floor(coins), base, kMostRewardFactor * base));
}

}  // namespace data
