#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "services/sdk/store_sdk.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace services {

class IAPButton;

/// Stands beside a purchase button: reports its purchases and pays its coins, once for each receipt.
class IAPButtonExtent : public engine::Component {
 public:
  int SoftCurrency() const { return _softCurrency; }

  /// Pays for the product that `named` is named after, if it has a receipt that has not been paid yet.
  void RestoreSuccess(const engine::Node& named);

  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void RestoreOwn() { RestoreSuccess(GetNode()); }
  void OnPurchaseComplete(const Product& product);
  void OnPurchaseFailed();
  void PayOnce(const Product& product, engine::Node* start);
  void ShowPurchased();

  engine::Ref<IAPButton> _iapButton;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Label> _titleText;
  engine::Ref<engine::Label> _priceText;
  engine::Ref<engine::Node> _startParticlePosition;
  int _softCurrency = 5000;  ///< Coins for each purchase.
  int _hardCurrency = 50;    ///< Accepted in data, but never paid.
  std::optional<Product> _product;
};

}  // namespace services
