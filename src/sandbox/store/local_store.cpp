#include "sandbox/store/local_store.h"

#include "engine/assets/data_asset.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "framework/localisation/sl.h"
#include "sandbox/ground/answer.h"
#include "sandbox/ground/event_log.h"
#include "sandbox/store/purchase_sheet.h"

namespace sandbox {

using services::Product;
using services::PurchaseResult;

constexpr std::string_view kService = "store";

void LocalStore::Listing::Describe(engine::Fields& fields) {
  fields.Add("id", id);
  fields.Add("title", title);
  fields.Add("price", price);
}

/// Works offline, as a real store does from its cache.
void LocalStore::Initialize() {
  AnswerLater(kService, [this] {
    if (_isInitialized) return;
    _catalogue = engine::LoadData<std::vector<Listing>>("Sandbox/Products");
    _receipts.Load();
    _isInitialized = true;
  });
}

std::optional<Product> LocalStore::FindProduct(std::string_view id) const {
  const auto listing = std::ranges::find(_catalogue, id, &Listing::id);
  if (listing == _catalogue.end()) return {};
  return Product{listing->id,
                 fmt::format("{} ({})", framework::Sl::GetValue(listing->title), framework::Sl::GetValue("Vortelline")),
                 listing->price, _receipts.Find(id)};
}

void LocalStore::Purchase(std::string_view id, std::function<void(PurchaseResult)> answer) {
  const auto refuse = [answer](PurchaseResult reason) {
    engine::RunOnMainThread([answer, reason] { answer(reason); });
  };
  const std::optional<Product> product = FindProduct(id);
  if (!product || !CanReach(kService)) {
    return PurchaseSheet::ShowNotice("The store cannot be reached", [refuse] { refuse(PurchaseResult::Unavailable); });
  }
  if (!product->receipt.empty()) {
    return PurchaseSheet::ShowNotice("You already own this", [refuse] { refuse(PurchaseResult::AlreadyOwned); });
  }
  PurchaseSheet::ShowOffer(*product, [this, product, answer, refuse](bool isConfirmed) {
    if (!isConfirmed) return refuse(PurchaseResult::Cancelled);
    AnswerLater(kService, [this, product, answer] { answer(Charge(*product)); });
  });
}

PurchaseResult LocalStore::Charge(const Product& product) {
  if (!_receipts.Find(product.id).empty()) return PurchaseResult::AlreadyOwned;
  if (!CanReach(kService) || !_receipts.Issue(product.id)) return PurchaseResult::Unavailable;
  Record(kService, "purchase", {{"productId", product.id}, {"price", product.localizedPrice}});
  return PurchaseResult::Purchased;
}

void LocalStore::RestoreTransactions(std::function<void(bool)> done) {
  Record(kService, "restore");
  AnswerLater(kService, [this, done] { done(_isInitialized && CanReach(kService)); });
}

}  // namespace sandbox
