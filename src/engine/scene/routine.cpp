/*
 * Drives coroutines that wait across frames. A wait stores itself, and the innermost coroutine
 * that began it, in the `RunningRoutine`; the scheduler later checks those stored conditions and
 * resumes that coroutine. When an awaited routine finishes, control passes straight back to its
 * caller, so one resume may run through several of them.
 */
#include "engine/scene/routine.h"

#include "engine/core/log.h"
#include "engine/core/slot.h"
#include "engine/core/time.h"

namespace engine {

Routine::Handle Routine::await_suspend(Handle caller) const {
  _handle.promise().caller = caller;
  // Handed down so that a wait at any depth finds the same `RunningRoutine`. Returning the handle
  // then starts the awaited routine at once.
  _handle.promise().running = caller.promise().running;
  return _handle;
}

void Routine::await_resume() const {
  if (const std::exception_ptr exception = _handle.promise().exception) std::rethrow_exception(exception);
}

void Wait::await_suspend(Routine::Handle routine) const {
  RunningRoutine& running = *routine.promise().running;
  running._waiting = routine;
  running._wait = *this;
  running._waitFrame = Time::FrameCount();
  // Each wait takes a fresh mark. If a pass runs with mark 7, a wait begun during it gets 8 and is
  // left for a later pass.
  running._waitMark = Slot<RoutineScheduler>().Mark();
}

Wait Seconds(float seconds) { return {.gameTime = Time::Now() + seconds}; }

Wait RealSeconds(float seconds) { return {.unscaledTime = Time::UnscaledTime() + seconds}; }

RunningRoutine::RunningRoutine(const Object* owner, Routine routine)
    : _owner(owner), _routine(std::move(routine)), _waiting(_routine._handle) {
  _waiting.promise().running = this;
}

void RunningRoutine::Resume() {
  _waiting.resume();
  // This asks the outermost routine, as `_waiting` may be an inner one that has long finished.
  if (!_routine._handle.done()) return;
  Stop();
  // `await_resume` rethrows what ended the routine, here inside `Guarded`, since no other routine
  // awaits the outermost one.
  Guarded("a routine", [this] { _routine.await_resume(); });
}

Ref<RunningRoutine> StartRoutine(const Object* owner, Routine routine) {
  return Slot<RoutineScheduler>().Start(owner, std::move(routine));
}

void StopRoutines(const Object* owner) { Slot<RoutineScheduler>().Stop(owner); }

Ref<RunningRoutine> RoutineScheduler::Start(const Object* owner, Routine routine) {
  RunningRoutine& running = *_routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
  running.Resume();
  return &running;
}

void RoutineScheduler::Stop(const Object* owner) {
  // This only ends lifetimes; the coroutine frames stay until the next `Resume` of the scheduler
  // sweeps them out.
  for (const auto& routine : _routines) {
    if (routine->_owner == owner) routine->Stop();
  }
}

void RoutineScheduler::Resume(Wait::Moment moment, uint64_t mark) {
  const auto isDue = [&](const RunningRoutine& routine) {
    const Wait& wait = routine._wait;
    if (wait.moment != moment || routine._waitMark > mark || routine.HasEnded()) return false;
    // The times count for `Frame` alone. The frame check makes even a wait of zero seconds last
    // until a later frame.
    return moment != Wait::Moment::Frame || (routine._waitFrame < Time::FrameCount() && wait.gameTime <= Time::Now() &&
                                             wait.unscaledTime <= Time::UnscaledTime());
  };
  for (size_t i = 0; i < _routines.size(); ++i) {  // The list grows as routines start others.
    if (isDue(*_routines[i])) _routines[i]->Resume();
  }

  // Freed only here, where none of them is running, and after the list is whole again: their locals may start others.
  std::vector<std::unique_ptr<RunningRoutine>> ended;
  for (auto& routine : _routines) {
    if (routine->HasEnded()) ended.push_back(std::move(routine));
  }
  std::erase(_routines, nullptr);
}

}  // namespace engine
