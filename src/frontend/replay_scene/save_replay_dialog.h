#pragma once

#include <functional>

namespace frontend {

/// Asks for a name until the player gives a usable one or cancels, and saves the registry's replay under it.
void ShowSaveReplayDialog(const std::function<void()>& onSaved);

}  // namespace frontend
