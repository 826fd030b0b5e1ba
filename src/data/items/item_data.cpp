/*
 * Keeps the state of a single item: its progress, its trial period and the names under which its
 * members are listed. The end of the trial is read from the preferences on demand and written back
 * at once, while progress is copied between a catalogue's items and save records.
 */
#include "data/items/item_data.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/fields.h"
#include "engine/storage/preferences.h"
#include "framework/nrbf/members.h"
#include "framework/utilities/string_extend.h"

namespace data {
namespace {

int64_t ReadTrialTicks(const std::string& id) {
  // Digit grouping is dropped before parsing: "1,234" is read as 1234.
  const std::string text = engine::ReplaceAll(engine::Preferences::GetString(id, "0"), ",", "");
  const std::optional<int64_t> ticks = framework::StringExtend::ParseLeniently<int64_t>(text);
  if (!ticks) engine::LogWarning("The trial time of {} is no number", id);
  return ticks.value_or(0);
}

}  // namespace

engine::DateTime ItemData::TimeTrial() {
  // An item without a trial stays at 0, so it asks the preferences again at each call.
  if (_timeTrial == 0) _timeTrial = ReadTrialTicks(id);
  return {_timeTrial};
}

void ItemData::SetTimeTrial(engine::DateTime end) {
  _timeTrial = end.ticks;
  // The key is the bare id: once an item's id changes, the trial stored under the old one is no
  // longer found.
  engine::Preferences::SetString(id, std::to_string(_timeTrial));
  engine::Preferences::Flush();
}

void ItemData::CopyProgress(const ItemData& from) {
  isUnlocked = from.isUnlocked;
  isOwner = from.isOwner;
  isSelected = from.isSelected;
  count = from.count;
  isOwnerPay = from.isOwnerPay;
}

void ItemData::Restore(const ItemData& saved) {
  CopyProgress(saved);
  isOwnerBy = saved.isOwnerBy;
}

// One list serves both the fields and the stored members, so a member added here reaches both
// under the same name.
template <class List>
void ItemData::ListValues(List& list) {
  list.Add("name", name);
  list.Add("id", id);
  list.Add("idThumb", idThumb);
  list.Add("index", index);
  list.Add("description", description);
  list.Add("isPublish", isPublish);
  list.Add("unlock", unlock);
  list.Add("unlockPrice", unlockPrice);
  list.Add("isUnlocked", isUnlocked);
  list.Add("currencyType", currencyType);
  list.Add("price", price);
  list.Add("isOwnerBy", isOwnerBy);
  list.Add("isOwnerPay", isOwnerPay);
  list.Add("isOwner", isOwner);
  list.Add("isSelected", isSelected);
  list.Add("count", count);
}

void ItemData::Describe(engine::Fields& fields) { ListValues(fields); }

void ItemData::ListMembers(framework::nrbf::Members& members) {
  ListValues(members);
  members.Add("_timeTrial", _timeTrial);
}

std::string NameToId(std::string_view name) {
  return std::string(engine::Trim(engine::ReplaceAll(engine::ToLower(name), " ", "_")));
}

}  // namespace data
