#pragma once

#include "engine/scene/component.h"

namespace services {

class IAPButtonExtent;

/// Opens the store, and turns purchases and videos into coins. Of two managers the newer stays.
class IAPManager : public engine::Component {
 public:
  static constexpr int kCoinsForVideo = 250;

  static engine::Ref<IAPManager>& Instance();
  /// The coins fly from `startParticlePosition`, or from the button.
  static void OnPurchaseSuccess(IAPButtonExtent* product, engine::Node* startParticlePosition = nullptr);

  /// The coins fly from `startParticlePosition`, or from the manager.
  void GetByAds(engine::Node* startParticlePosition);

  void Describe(engine::Fields& fields) override { fields.AddCall("GetByAds", this, &IAPManager::GetByAdsFromHere); }
  void Awake() override;

 private:
  void GetByAdsFromHere() { GetByAds(nullptr); }
};

}  // namespace services
