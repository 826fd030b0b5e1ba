#pragma once

#include <optional>

#include "engine/core/slot.h"

namespace data {

template <class Catalogue>
struct LiveCopyOf {
  std::optional<Catalogue> copy;
};

/// The run's working copy of a kind of catalogue. The data manager makes it at its first load, from the catalogue that
/// its asset gives, and keeps it in step with the save file.
template <class Catalogue>
std::optional<Catalogue>& LiveCopy() {
  return engine::Slot<LiveCopyOf<Catalogue>>().copy;
}

/// Null until the first load, and for good where the data manager's asset has no such catalogue.
template <class Catalogue>
Catalogue* Live() {
  std::optional<Catalogue>& copy = LiveCopy<Catalogue>();
  return copy ? &*copy : nullptr;
}

}  // namespace data
