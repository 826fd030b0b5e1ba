#pragma once

#include "engine/scene/routine.h"

namespace services {

/// Lets the remote configuration overwrite the tunables. The data must have been loaded.
class FirebaseRemote {
 public:
  /// Starts analytics, remote configuration and messaging, with the tunables as they are now for the remote defaults.
  static engine::Routine Init();
  /// After `Init`. Only a fetch that succeeds in time changes the tunables, and saves them.
  static engine::Routine Get();
};

}  // namespace services
