#pragma once

#include <optional>

#include "engine/core/slot.h"
#include "engine/core/type_table.h"

namespace data {

/// The run's working copies, one of each kind of catalogue.
struct LiveCopies : engine::TypeTable {
  static void StartService() { engine::StartSlot<LiveCopies>(); }
};

/// The run's working copy of a kind of catalogue. The data manager makes it at its first load, from the catalogue that
/// its asset gives, and keeps it in step with the save file.
template <class Catalogue>
std::optional<Catalogue>& LiveCopy() {
  return engine::Slot<LiveCopies>().Of<std::optional<Catalogue>>();
}

/// Null until the first load, and for good where the data manager's asset has no such catalogue.
template <class Catalogue>
Catalogue* Live() {
  std::optional<Catalogue>& copy = LiveCopy<Catalogue>();
  return copy ? &*copy : nullptr;
}

}  // namespace data
