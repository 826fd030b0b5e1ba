#pragma once

#include <string_view>

#include "engine/render/picture.h"

namespace icons {

// Each of these starts a run of its own, so that a picture depends on nothing but its template.

/// A vehicle, a character or a prop, fitted to a transparent picture.
engine::Picture ShootItem(std::string_view path);
/// A view of a level, in palette colours that follow from its name.
engine::Picture ShootLevel(std::string_view path);

}  // namespace icons
