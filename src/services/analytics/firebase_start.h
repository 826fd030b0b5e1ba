#pragma once

#include "services/analytics/firebase_manager.h"

namespace services {

/// Checks the device, then starts analytics, remote configuration and messaging in turn. One that fails, or keeps
/// silent for `timeOut` seconds, does not hold up the next; only the check, which answers in `status`, ends it all.
engine::Routine StartFirebase(FirebaseManager::SharedStatus status, engine::Value::Members remoteDefaults,
                              float timeOut);

}  // namespace services
