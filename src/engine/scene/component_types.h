#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/scene/component.h"

namespace engine {

/// The one table from the names that data uses to the classes of components. A class goes by its own name.
class ComponentTypes {
 public:
  template <class... T>
  void Add() {
    (Add(TypeOf<T>()), ...);
  }
  void Add(const ComponentType& type);
  const ComponentType* Find(std::string_view name) const;

 private:
  std::unordered_map<std::string_view, const ComponentType*> _types;
};

}  // namespace engine
