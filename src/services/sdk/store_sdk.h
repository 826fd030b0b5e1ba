#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace services {

struct Product {
  std::string id;
  std::string localizedTitle;  ///< Stores add the application's name in brackets.
  std::string localizedPrice;
  std::string receipt;  ///< Unique to a purchase. Empty unless the product is bought and not yet consumed.
};

enum class PurchaseResult { Purchased, Cancelled, AlreadyOwned, Unavailable };

class StoreSdk {
 public:
  virtual ~StoreSdk() = default;

  /// Fetches the catalogue and the receipts, unless that has been done.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  /// Nothing for an unknown id, or until the store is initialised.
  virtual std::optional<Product> FindProduct(std::string_view id) const = 0;

  /// The store asks the player to confirm.
  virtual void Purchase(std::string_view id, std::function<void(PurchaseResult)> answer) = 0;
  /// Gives up the product's receipt, so that it can be bought again.
  virtual void Consume(std::string_view id) = 0;
  /// Brings the receipts up to date with the player's account.
  virtual void RestoreTransactions(std::function<void(bool success)> done) = 0;
};

}  // namespace services
