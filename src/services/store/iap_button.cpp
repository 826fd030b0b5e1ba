/*
 * Connects a button to the store. Update looks for the product every frame until the store knows
 * it, then fills in the labels. Click starts a purchase or a restore, and purchases reach
 * subscribers through Deliver.
 */
#include "services/store/iap_button.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/sdk/sdk.h"

namespace services {

void IAPButton::Describe(engine::Fields& fields) {
  fields.Add("buttonType", _buttonType);
  fields.Add("productId", _productId);
  fields.Add("consumePurchase", _consumePurchase);
  fields.Add("titleText", _titleText);
  fields.Add("priceText", _priceText);
  fields.Add("onRestored", onRestored);
}

void IAPButton::Awake() { RequireComponent<engine::Button>().onClick.Subscribe(this, &IAPButton::Click); }

void IAPButton::Update() {
  if (_showsProduct) return;
  const std::optional<Product> product = Sdk<StoreSdk>().FindProduct(_productId);
  if (!product) return;
  // Set before `Deliver`, so that a subscriber that throws is not called again every frame.
  // `OnEnable` clears it.
  _showsProduct = true;
  if (_titleText) _titleText->SetText(product->localizedTitle);
  if (_priceText) _priceText->SetText(product->localizedPrice);
  // A consumable that still has a receipt was paid for but never consumed, so it is delivered now.
  if (_consumePurchase && !product->receipt.empty()) Deliver(*product);
}

void IAPButton::Click() {
  StoreSdk& store = Sdk<StoreSdk>();
  if (_buttonType == ButtonType::Purchase) {
    store.Purchase(_productId, engine::WhileAlive(this, [this](PurchaseResult result) { OnPurchaseAnswered(result); }));
  } else {
    // The answer may come after the button is gone, hence `WhileAlive`.
    store.RestoreTransactions(engine::WhileAlive(this, [this](bool success) {
      if (success) onRestored.Raise();
    }));
  }
}

void IAPButton::OnPurchaseAnswered(PurchaseResult result) {
  if (result != PurchaseResult::Purchased) return onPurchaseFailed.Raise(result);
  Deliver(Sdk<StoreSdk>().FindProduct(_productId).value());
}

/// The receipt is given up last, so that a purchase survives whatever goes wrong before that.
void IAPButton::Deliver(const Product& product) {
  onPurchaseComplete.Raise(product);
  if (_consumePurchase) Sdk<StoreSdk>().Consume(product.id);
}

}  // namespace services
