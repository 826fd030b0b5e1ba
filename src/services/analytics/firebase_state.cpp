/*
 * Holds the frame-by-frame wait and the error log that the start-up and the fetch share.
 */
#include "services/analytics/firebase_state.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace services {

engine::Routine WaitWhile(FirebaseStatus (*read)(), FirebaseStatus status, float timeOut) {
  // The status is read before the first frame passes, so one that has already changed costs no
  // frame.
  for (float elapsed = 0; read() == status && elapsed < timeOut; elapsed += engine::Time::DeltaTime()) {
    co_await engine::NextFrame();
  }
}

void LogTaskErrors(const Task& task) {
  for (const Task::Error& error : task.errors) {
    engine::LogError("{}{}", error.code ? fmt::format("Error.{}: ", *error.code) : "", error.message);
  }
}

}  // namespace services
