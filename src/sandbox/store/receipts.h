#pragma once

#include <map>
#include <string>
#include <string_view>

namespace sandbox {

/// The player's account with the store, in "sandbox/receipts.json": a receipt for each product that is bought and not
/// consumed. Like a real account, it outlasts the game's own data.
class Receipts {
 public:
  /// An unreadable file is set aside.
  void Load();
  /// Empty if there is none.
  std::string Find(std::string_view productId) const;
  /// False, and no receipt, if it cannot be stored.
  bool Issue(const std::string& productId);
  void Remove(std::string_view productId);

 private:
  bool Save() const;

  std::map<std::string, std::string, std::less<>> _byProduct;
  int64_t _issued = 0;
};

}  // namespace sandbox
