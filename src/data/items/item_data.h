#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/items/currency_type.h"
#include "engine/core/date_time.h"
#include "framework/nrbf/stored_class.h"

namespace engine {
class Fields;
}

namespace data {

/// Anything that can be unlocked or bought: an item of a catalogue, or what the save file remembers of one.
class ItemData {
 public:
  static constexpr framework::nrbf::StoredClass kStoredAs{.name = "ItemData"};

  /// Empty if it has none.
  std::string Name() const { return name.value_or(""); }

  /// The end of the trial period, in local time. The preference named `id` keeps it too.
  engine::DateTime TimeTrial();
  void SetTimeTrial(engine::DateTime end);
  bool IsTrial() { return TimeTrial() > engine::DateTime::Now(); }

  /// Whether the player has got anywhere with it, so that it is worth saving.
  bool HasProgress() const { return isUnlocked || isOwner || isOwnerPay > 0; }
  /// Takes the members that all save lists carry: the flags and counters, but not `isOwnerBy`.
  void CopyProgress(const ItemData& from);
  /// Takes those and `isOwnerBy`.
  void Restore(const ItemData& saved);
  void Grant() { isUnlocked = isOwner = true; }
  void Revoke() { isUnlocked = isOwner = false; }

  void Describe(engine::Fields& fields);
  void ListMembers(framework::nrbf::Members& members);

  std::optional<std::string> name;
  std::string id;  ///< Also the resource path of its picture and template.
  std::optional<std::string> idThumb;
  int index = 0;
  std::optional<std::string> description;
  bool isPublish = true;
  CurrencyType unlock = CurrencyType::Level;
  int unlockPrice = 1;
  bool isUnlocked = false;
  CurrencyType currencyType = CurrencyType::Soft;
  int price = 1;
  CurrencyType isOwnerBy = CurrencyType::Soft;
  int isOwnerPay = 0;  ///< What has been paid towards it.
  bool isOwner = false;
  bool isSelected = false;
  int count = -1;  ///< Of uses.

 private:
  template <class List>
  void ListValues(List& list);

  int64_t _timeTrial = 0;  ///< Ticks; 0 until the preference has been read.
};

/// Appends a record with the id and the progress of `item` to a save list.
template <class Entry>
Entry& AddSaveEntry(std::vector<Entry>& saved, const ItemData& item) {
  Entry& entry = saved.emplace_back();
  entry.id = item.id;
  entry.CopyProgress(item);
  return entry;
}

/// "Top Speed" gives "top_speed".
std::string NameToId(std::string_view name);

}  // namespace data
