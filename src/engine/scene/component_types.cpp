/*
 * Maps names to component types: adding the same type again changes nothing, while a different
 * type under a known name throws.
 */
#include "engine/scene/component_types.h"

#include <stdexcept>

namespace engine {

void ComponentTypes::Add(const ComponentType& type) {
  if (_types.emplace(type.name, &type).first->second != &type) {
    throw std::logic_error("Two component classes are named " + std::string(type.name));
  }
}

const ComponentType* ComponentTypes::Find(std::string_view name) const {
  const auto entry = _types.find(name);
  return entry == _types.end() ? nullptr : entry->second;
}

}  // namespace engine
