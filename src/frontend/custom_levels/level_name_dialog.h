#pragma once

#include <functional>
#include <string>

namespace frontend {

/// Asks for a level's name until it gets one that is neither blank nor taken, or is cancelled. `onNamed` gets the
/// cleaned name.
void AskLevelName(std::function<void(const std::string&)> onNamed);

}  // namespace frontend
