/*
 * Pays for a store purchase unless its receipt is the one last paid for that product, and keeps
 * the labels beside the purchase button in step. A live purchase arrives through the button's
 * events and a restored one through RestoreSuccess; both end in PayOnce, which compares the
 * receipt with the one stored in the preferences. Awake and OnEnable name the node after the
 * product id, because RestoreSuccess finds its product by that name. LateUpdate looks the product
 * up until the store knows it, and marks it as purchased if its receipt is already paid.
 */
#include "services/store/iap_button_extent.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/localisation/sl.h"
#include "services/analytics/firebase_manager.h"
#include "services/sdk/sdk.h"
#include "services/store/iap_button.h"
#include "services/store/iap_manager.h"

namespace services {
namespace {

/// A product has one receipt at a time, so the last one that was paid is all there is to remember.
std::string PaidReceiptKey(const Product& product) { return product.id + " PaidReceipt"; }

bool IsPaid(const Product& product) {
  return !product.receipt.empty() && engine::Preferences::GetString(PaidReceiptKey(product)) == product.receipt;
}

// Keeps what stands before the first bracket, trimmed and in capitals: "Coin Pack (My Game)"
// becomes "COIN PACK". Without a bracket, find gives npos and substr keeps the whole title.
std::string WithoutApplicationName(std::string_view title) {
  return engine::ToUpper(engine::Trim(title.substr(0, title.find('('))));
}

}  // namespace

void IAPButtonExtent::Describe(engine::Fields& fields) {
  fields.Add("iapButton", _iapButton);
  fields.Add("button", _button);
  fields.Add("titleText", _titleText);
  fields.Add("priceText", _priceText);
  fields.Add("startParticlePosition", _startParticlePosition);
  fields.Add("softCurrency", _softCurrency);
  fields.Add("hardCurrency", _hardCurrency);
  fields.AddCall("RestoreSuccess", this, &IAPButtonExtent::RestoreOwn);
}

void IAPButtonExtent::Awake() {
  if (!_iapButton) _iapButton = GetComponent<IAPButton>();
  if (!_button) _button = GetComponent<engine::Button>();
  if (!_iapButton) return;
  GetNode().SetName(_iapButton->ProductId());
  _iapButton->onPurchaseComplete.Subscribe(this, &IAPButtonExtent::OnPurchaseComplete);
  _iapButton->onPurchaseFailed.Subscribe(this, [this] { OnPurchaseFailed(); });
}

void IAPButtonExtent::OnEnable() {
  if (!_iapButton || !Sdk<StoreSdk>().IsInitialized()) return;
  // Makes LateUpdate look the product up again, so that a receipt paid while the button was hidden
  // shows.
  _product.reset();
  GetNode().SetName(_iapButton->ProductId());
  FirebaseManager::LogIAP(_iapButton->ProductId(), IAPStatus::Show);
}

/// After the purchase button has written the labels, which it does whenever the store gets ready.
void IAPButtonExtent::LateUpdate() {
  if (_iapButton && !_product) {
    _product = Sdk<StoreSdk>().FindProduct(_iapButton->ProductId());
    if (_product && IsPaid(*_product)) ShowPurchased();
  }
  // The shortened title has no bracket left, so this does its work once each time a title with a
  // bracket is written.
  if (_product && _titleText && _titleText->Text().find('(') != std::string::npos) {
    _titleText->SetText(WithoutApplicationName(_product->localizedTitle));
  }
}

void IAPButtonExtent::OnPurchaseComplete(const Product& product) {
  engine::Log("onPurchaseComplete {}", GetNode().Name());
  engine::Guarded("the report of a purchase", [&product] { FirebaseManager::LogIAP(product.id, IAPStatus::Success); });
  PayOnce(product, _startParticlePosition);
}

void IAPButtonExtent::OnPurchaseFailed() {
  engine::Log("onPurchaseFailed {}", GetNode().Name());
  FirebaseManager::LogIAP(_iapButton->ProductId(), IAPStatus::Failed);
}

void IAPButtonExtent::RestoreSuccess(const engine::Node& named) {
  try {
    if (const std::optional<Product> product = Sdk<StoreSdk>().FindProduct(named.Name())) PayOnce(*product, nullptr);
  } catch (const std::exception& exception) {
    engine::LogError("Restore: {}", exception.what());
  }
}

void IAPButtonExtent::PayOnce(const Product& product, engine::Node* start) {
  if (product.receipt.empty() || IsPaid(product)) return;
  // Saving the coins flushes this with them, so that the two are stored together or not at all.
  engine::Preferences::SetString(PaidReceiptKey(product), product.receipt);
  IAPManager::OnPurchaseSuccess(this, start);
  ShowPurchased();
}

void IAPButtonExtent::ShowPurchased() {
  // A button whose ConsumePurchase() is true keeps its price and stays open for the next purchase.
  if (!_iapButton || _iapButton->ConsumePurchase()) return;
  if (_priceText) _priceText->SetText(framework::Sl::GetValue("Purchased"));
  if (_button) _button->SetInteractable(false);
}

}  // namespace services
