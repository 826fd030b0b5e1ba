#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/names.h"
#include "engine/core/slot.h"
#include "engine/core/type_table.h"

// Each outside service is an interface in this folder, and the application chooses who stands behind it. An answer
// never comes from inside the call that asked for it, and may not come at all. Unless its interface says otherwise, it
// comes on the main thread.
namespace services {

/// Who stands behind each interface in this run.
struct Providers : engine::TypeTable {
  static void StartService() { engine::StartSlot<Providers>(); }
};

/// A provider must not be replaced while it owes an answer.
template <class Interface>
void Provide(std::unique_ptr<Interface> provider) {
  engine::Slot<Providers>().Of<std::unique_ptr<Interface>>() = std::move(provider);
}

/// This run's provider. Throws if the application has chosen none.
template <class Interface>
Interface& Sdk() {
  const auto& provider = engine::Slot<Providers>().Of<std::unique_ptr<Interface>>();
  if (!provider) throw std::logic_error("Nothing provides " + std::string(engine::TypeName<Interface>()));
  return *provider;
}

}  // namespace services
