/*
 * Keeps a listener for ads in the world: Awake registers the instance and subscribes it to game
 * state, ad removal and VIP changes, whose handlers are empty. DOInit reads the slot that
 * StartService starts.
 */
#include "services/in_game_ads/adverty_helper.h"

#include "data/save/data_manager.h"
#include "engine/scene/singleton.h"
#include "framework/state/game_state_manager.h"

namespace services {

AdvertyHelper::Network& AdvertyHelper::GetNetwork() { return engine::Slot<Network>(); }

engine::Ref<AdvertyHelper>& AdvertyHelper::Instance() { return engine::Singleton<AdvertyHelper>(); }

engine::Routine AdvertyHelper::DOInit() {
  // Completes at once without an instance, or when the network is marked as initialised.
  if (Instance() && !GetNetwork().IsInit) co_await data::DataManager::WaitDataLoaded();
}

void AdvertyHelper::Awake() {
  Instance() = this;
  framework::GameStateManager::OnGameStateChanged().Subscribe(this, &AdvertyHelper::OnGameStateChanged);
  data::UserData::OnRemovedAdsChanged().Subscribe(this, &AdvertyHelper::OnRemovedAdsChanged);
  data::UserData::OnVIPChanged().Subscribe(this, &AdvertyHelper::OnVIPChanged);
}

void AdvertyHelper::StartService() { engine::StartSlot<Network>(); }

}  // namespace services
