#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// Holds all state that lasts for one run. While a table lives, `Slot<T>()` reaches its one `T`; when it goes, the
/// values go with it, newest first, and the next run starts from nothing.
class SlotTable {
 public:
  SlotTable();
  ~SlotTable();
  SlotTable(const SlotTable&) = delete;
  SlotTable& operator=(const SlotTable&) = delete;

  template <class T>
  static T& Get() {
    static const size_t index = NextIndex();
    SlotTable& table = Current();
    if (index < table._byIndex.size() && table._byIndex[index]) return *static_cast<T*>(table._byIndex[index]);
    return *static_cast<T*>(table.Insert(index, {new T(), [](void* value) { delete static_cast<T*>(value); }}));
  }
  static bool Exists() { return _current != nullptr; }

 private:
  using Value = std::unique_ptr<void, void (*)(void*)>;

  static size_t NextIndex();
  static SlotTable& Current() { return _current ? *_current : Missing(); }
  [[noreturn]] static SlotTable& Missing();
  void* Insert(size_t index, Value value);

  static inline SlotTable* _current = nullptr;
  std::vector<void*> _byIndex;
  std::vector<std::pair<size_t, Value>> _byAge;
};

/// This run's one `T`, default-constructed on first use. Main thread only.
template <class T>
T& Slot() {
  return SlotTable::Get<T>();
}

}  // namespace engine
