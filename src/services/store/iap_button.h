#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "services/sdk/store_sdk.h"

namespace engine {
class Label;
}

namespace services {

/// Makes the button on its node buy a product of the store, or restore the player's purchases, and shows the product's
/// title and price. What a purchase is worth is for its subscribers to say.
class IAPButton : public engine::Component {
 public:
  enum class ButtonType { Purchase, Restore };

  const std::string& ProductId() const { return _productId; }
  /// Whether the product is used up by buying it, and so can be bought again.
  bool ConsumePurchase() const { return _consumePurchase; }

  /// Also for a purchase that went through while no button was there to learn of it.
  engine::Event<const Product&> onPurchaseComplete;
  engine::Event<PurchaseResult> onPurchaseFailed;
  engine::Event<> onRestored;

  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void OnEnable() override { _showsProduct = false; }
  void Update() override;

 private:
  void Click();
  void OnPurchaseAnswered(PurchaseResult result);
  void Deliver(const Product& product);

  ButtonType _buttonType = ButtonType::Purchase;
  std::string _productId;
  bool _consumePurchase = true;
  engine::Ref<engine::Label> _titleText;
  engine::Ref<engine::Label> _priceText;
  bool _showsProduct = false;
};

}  // namespace services
