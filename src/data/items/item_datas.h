#pragma once

#include <memory>
#include <vector>

#include "data/items/item_data.h"
#include "data/items/search.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/slot.h"
#include "engine/core/text.h"
#include "engine/core/type_table.h"
#include "engine/scene/fields.h"

namespace data {

/// The run's events of each kind of catalogue.
struct ItemEvents : engine::TypeTable {
  static void StartService() { engine::StartSlot<ItemEvents>(); }
};

/// A catalogue of items of one kind, one of which is the current one. A copy has items of its own.
template <class T>
class ItemDatas {
 public:
  using DataChangedDelegate = engine::Event<T&>;

  ItemDatas() = default;
  ItemDatas(const ItemDatas& other) : _list(std::make_shared<std::vector<T>>(*other._list)) {}
  ItemDatas(ItemDatas&&) = default;
  virtual ~ItemDatas() = default;

  /// Tells of a new current item, in any catalogue of this kind.
  static DataChangedDelegate& OnChanged() { return engine::Slot<ItemEvents>().Of<Events>().changed; }
  void SetChanged(T& data) { OnChanged().Raise(data); }

  std::vector<T>& List() { return *_list; }

  /// Null only if there are no items. Reading it makes it owned and selected.
  T* Current();
  /// An item of another catalogue stands for this one's of the same id. Null clears the selection, silently.
  void SetCurrent(const T* value);
  /// The most used.
  T* Favorite() { return List().empty() ? nullptr : &*std::ranges::max_element(List(), {}, &T::count); }

  // These fall back to the current item.
  T* GetById(std::string_view id) { return OrCurrent(TryGetById(id)); }
  T* GetByname(std::string_view name) { return OrCurrent(FindByName(name)); }
  /// Any item but `itemData`, at random; the first if that is null.
  T* GetDiffirentBy(const ItemData* itemData, bool isUnlocked);

  // These give null if there is no such item. `CurrencyType::Soft` matches every way of unlocking.
  T* TryGetById(std::string_view id) { return FindById(List(), id); }
  T* FindByName(std::string_view name) {
    return FindFirst(List(), [name](const T& item) { return item.name == name; });
  }
  T* GetNotUnlocked(bool random) { return GetNotUnlockedBy(CurrencyType::Soft, random); }
  T* GetNotUnlockedBy(CurrencyType unlockType, bool random) {
    return PickBy(&T::isUnlocked, false, unlockType, random);
  }
  T* GetUnlockedBy(CurrencyType unlockType, bool random) { return PickBy(&T::isUnlocked, true, unlockType, random); }
  T* GetOwnerBy(CurrencyType unlockType, bool random) { return PickBy(&T::isOwner, true, unlockType, random); }

  /// Shuffled.
  std::vector<T*> GetAllDiffirentBy(const ItemData& itemData) {
    return Select([&](const T& item) { return item.id != itemData.id; }, true);
  }

  std::vector<ItemData> SaveList();
  void UpdateFromSaveData(const std::vector<ItemData>& saved);

  virtual void UpdateIdByName();
  virtual void UpdateIndex();
  virtual void ResetData();
  virtual void UnlockAll() {
    for (T& item : List()) item.Grant();
  }

  void Describe(engine::Fields& fields) { fields.Add("list", List()); }

 protected:
  void ShareListOf(const ItemDatas& other) { _list = other._list; }

 private:
  struct Events {
    DataChangedDelegate changed;
  };

  T* OrCurrent(T* found) {
    T* current = Current();
    return found ? found : current;
  }
  template <class Test>
  std::vector<T*> Select(Test test, bool shuffle);
  T* PickBy(bool ItemData::*flag, bool wanted, CurrencyType unlockType, bool random);

  std::shared_ptr<std::vector<T>> _list = std::make_shared<std::vector<T>>();
  Choice<T> _current;
};

template <class T>
T* ItemDatas<T>::Current() {
  const auto isNamed = [](const T* item) { return item && !item->Name().empty(); };
  T* item = _current.In(List());
  if (!isNamed(item)) item = FindFirst(List(), [](const T& each) { return each.isSelected && each.isOwner; });
  if (!isNamed(item)) item = FindFirst(List(), &T::isOwner);
  if (!isNamed(item)) item = FirstOrNull(List());
  _current.Set(List(), item);
  if (item) item->isOwner = item->isSelected = true;
  return item;
}

template <class T>
void ItemDatas<T>::SetCurrent(const T* value) {
  T* item = FindSame(List(), value);
  if (item == _current.In(List())) return;
  _current.Select(List(), item);
  if (!item) return;
  engine::Log("{} Current OnChanged {}", engine::TypeName<T>(), item->id);
  SetChanged(*item);
}

template <class T>
T* ItemDatas<T>::GetDiffirentBy(const ItemData* itemData, bool isUnlocked) {
  T* current = Current();
  const auto fits = [&](const T& item) {
    return item.isUnlocked == isUnlocked && (!itemData || item.id != itemData->id);
  };
  const std::vector<T*> found = Select(fits, itemData != nullptr);
  return found.empty() ? current : found.front();
}

template <class T>
template <class Test>
std::vector<T*> ItemDatas<T>::Select(Test test, bool shuffle) {
  std::vector<T*> found;
  for (T& item : List()) {
    if (test(item)) found.push_back(&item);
  }
  if (shuffle) engine::Random().Shuffle(found);
  return found;
}

template <class T>
T* ItemDatas<T>::PickBy(bool ItemData::*flag, bool wanted, CurrencyType unlockType, bool random) {
  const auto fits = [&](const T& item) {
    return item.*flag == wanted && (unlockType == CurrencyType::Soft || item.unlock == unlockType);
  };
  const std::vector<T*> found = Select(fits, random);
  return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<ItemData> ItemDatas<T>::SaveList() {
  std::vector<ItemData> saved;
  for (const T& item : List()) {
    if (item.HasProgress()) AddSaveEntry(saved, item).isOwnerBy = item.isOwnerBy;
  }
  return saved;
}

template <class T>
void ItemDatas<T>::UpdateFromSaveData(const std::vector<ItemData>& saved) {
  for (const ItemData& entry : saved) {
    if (T* item = TryGetById(entry.id)) item->Restore(entry);
  }
  Current();
}

template <class T>
void ItemDatas<T>::UpdateIdByName() {
  for (T& item : List()) item.id = NameToId(engine::ReplaceAll(item.Name(), "-", "_"));
}

template <class T>
void ItemDatas<T>::UpdateIndex() {
  for (int index = 0; T & item : List()) item.index = index++;
}

template <class T>
void ItemDatas<T>::ResetData() {
  for (T& item : List()) {
    item.Revoke();
    item.count = item.isOwnerPay = 0;
  }
}

}  // namespace data
