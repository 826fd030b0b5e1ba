#pragma once

#include "data/records/custom_level.h"

namespace editor {

/// Writes the level and lists it in place of the one called `formerName`, whose best score it takes over. If it cannot
/// be written, nothing changes.
bool StoreLevel(const data::CustomLevel& level, const std::string& formerName);

}  // namespace editor
