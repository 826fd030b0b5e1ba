/*
 * Turns purchases and videos into soft currency, and initialises the store when the manager wakes.
 * The amount for a purchase comes from the button that reports it, and a null start position falls
 * back to that button's node or the manager's.
 */
#include "services/store/iap_manager.h"

#include "data/coins/soft_currency_manager.h"
#include "engine/core/log.h"
#include "engine/scene/singleton.h"
#include "services/sdk/sdk.h"
#include "services/sdk/store_sdk.h"
#include "services/store/iap_button_extent.h"

namespace services {

using data::SoftCurrencyManager;

engine::Ref<IAPManager>& IAPManager::Instance() { return engine::Singleton<IAPManager>(); }

void IAPManager::OnPurchaseSuccess(IAPButtonExtent* product, engine::Node* startParticlePosition) {
  engine::Log("OnPurchaseSuccess: {}", product ? product->GetNode().Name() : "");
  if (!product) return;
  SoftCurrencyManager::Add(product->SoftCurrency(),
                           startParticlePosition ? startParticlePosition : &product->GetNode());
}

void IAPManager::GetByAds(engine::Node* startParticlePosition) {
  SoftCurrencyManager::GetByAds(kCoinsForVideo, startParticlePosition ? startParticlePosition : &GetNode());
}

void IAPManager::Awake() {
  // The older manager goes first, while the shared reference still leads to it.
  if (Instance()) Instance()->GetNode().Destroy();
  Instance() = this;
  Sdk<StoreSdk>().Initialize();
}

}  // namespace services
