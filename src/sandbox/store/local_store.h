#pragma once

#include <vector>

#include "sandbox/store/receipts.h"
#include "services/sdk/store_sdk.h"

namespace engine {
class Fields;
}

namespace sandbox {

/// Sells the products of the asset "Sandbox/Products" for nothing, after a confirm sheet that says so.
class LocalStore : public services::StoreSdk {
 public:
  void Initialize() override;
  bool IsInitialized() const override { return _isInitialized; }
  std::optional<services::Product> FindProduct(std::string_view id) const override;

  void Purchase(std::string_view id, std::function<void(services::PurchaseResult)> answer) override;
  void Consume(std::string_view id) override { _receipts.Remove(id); }
  void RestoreTransactions(std::function<void(bool)> done) override;

 private:
  struct Listing {
    void Describe(engine::Fields& fields);

    std::string id;
    std::string title;  ///< A key of the texts.
    std::string price;
  };

  services::PurchaseResult Charge(const services::Product& product);

  std::vector<Listing> _catalogue;
  Receipts _receipts;
  bool _isInitialized = false;
};

}  // namespace sandbox
