#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace engine {

/// One value of each type that is asked for, default-constructed when it first is: for a service that keeps the same
/// thing for many kinds (a handle per manager, an event per catalogue), so that it need not know them all.
class TypeTable {
 public:
  template <class T>
  T& Of() {
    std::shared_ptr<void>& value = _values[typeid(T)];
    if (!value) value = std::make_shared<T>();
    return *static_cast<T*>(value.get());
  }

 private:
  std::map<std::type_index, std::shared_ptr<void>> _values;
};

}  // namespace engine
