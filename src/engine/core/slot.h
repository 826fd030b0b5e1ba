#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace detail {

/// The full name of `T`, as the compiler spells it, for messages.
template <class T>
constexpr std::string_view SlotName() {
  std::string_view signature = __PRETTY_FUNCTION__;
  signature.remove_prefix(signature.find("T = ") + 4);
  return signature.substr(0, signature.find_first_of(";]"));
}

}  // namespace detail

/// Holds all state that lasts for one run. The run's services start into it in a written order (`StartSlot`), and
/// `Slot<T>()` reaches one that has started; only caches are made at their first use (`Cache<T>()`). When the table
/// goes, the values go with it, newest first, and the next run starts from nothing.
class SlotTable {
 public:
  SlotTable();
  ~SlotTable();
  SlotTable(const SlotTable&) = delete;
  SlotTable& operator=(const SlotTable&) = delete;

  template <class T>
  static T& Get() {
    if (T* value = Find<T>()) return *value;
    NotStarted(detail::SlotName<T>());
  }
  template <class T>
  static T& GetOrMake() {
    if (T* value = Find<T>()) return *value;
    return Make<T>();
  }
  template <class T>
  static T& Start() {
    if (Find<T>()) AlreadyStarted(detail::SlotName<T>());
    return Make<T>();
  }
  template <class T>
  static T* Started() {
    return _current ? Find<T>() : nullptr;
  }
  static bool Exists() { return _current != nullptr; }

 private:
  using Value = std::unique_ptr<void, void (*)(void*)>;

  template <class T>
  static size_t IndexOf() {
    static const size_t index = NextIndex();
    return index;
  }
  template <class T>
  static T* Find() {
    const size_t index = IndexOf<T>();
    const SlotTable& table = Current();
    return index < table._byIndex.size() ? static_cast<T*>(table._byIndex[index]) : nullptr;
  }
  template <class T>
  static T& Make() {
    return *static_cast<T*>(
        Current().Insert(IndexOf<T>(), {new T(), [](void* value) { delete static_cast<T*>(value); }}));
  }

  static size_t NextIndex();
  static SlotTable& Current() { return _current ? *_current : Missing(); }
  [[noreturn]] static SlotTable& Missing();
  [[noreturn]] static void NotStarted(std::string_view name);
  [[noreturn]] static void AlreadyStarted(std::string_view name);
  void* Insert(size_t index, Value value);

  static inline SlotTable* _current = nullptr;
  std::vector<void*> _byIndex;
  std::vector<std::pair<size_t, Value>> _byAge;
};

/// This run's one `T`, which its service has started. Main thread only.
template <class T>
T& Slot() {
  return SlotTable::Get<T>();
}

/// Starts this run's one `T`, default-constructed. Only a service's start does this, and only once in a run.
template <class T>
T& StartSlot() {
  return SlotTable::Start<T>();
}

/// This run's one `T` if its service has started, or null, also outside a run: for what can do its work without it.
/// Main thread only.
template <class T>
T* StartedSlot() {
  return SlotTable::Started<T>();
}

/// This run's one `T`, default-constructed on first use: for what can be made again from the content at any moment,
/// and so may come into being whenever it is first wanted. Main thread only.
template <class T>
T& Cache() {
  return SlotTable::GetOrMake<T>();
}

}  // namespace engine
