#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class RunningRoutine;

/// Work that waits across frames: a coroutine that can `co_await` a wait below or another routine. It does nothing
/// until it is started or awaited. Routines take their parameters by value and are never capturing lambdas.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle self) const noexcept { return self.promise().caller; }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { exception = std::current_exception(); }

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr exception;
  };

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) const;
  /// An exception that ended this routine goes on in the one that awaited it.
  void await_resume() const;

 private:
  friend class RunningRoutine;
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

/// What a routine waits for.
struct [[nodiscard]] Wait {
  enum class Moment { Frame, PhysicsStep, EndOfFrame };

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const {}

  Moment moment = Moment::Frame;
  double gameTime = 0;      ///< Not before this.
  double unscaledTime = 0;  ///< Nor before this.
};

inline Wait NextFrame() { return {}; }
/// Until after the next step that the solver takes.
inline Wait NextPhysicsStep() { return {Wait::Moment::PhysicsStep}; }
/// Until this frame has been drawn.
inline Wait EndOfFrame() { return {Wait::Moment::EndOfFrame}; }
/// Until the first later frame by which that much game time has passed.
Wait Seconds(float seconds);
/// The same whatever the time scale.
Wait RealSeconds(float seconds);

/// A routine that has been started. Handles to it read null once it has ended.
class RunningRoutine : public Object {
 public:
  RunningRoutine(const Object* owner, Routine routine);

  /// May be called from inside the routine, which then ends at its next wait.
  void Stop() { EndLifetime(); }

 private:
  friend class RoutineScheduler;
  friend struct Wait;

  bool HasEnded() const { return !_owner.IsAlive() || !Lifetime(this).IsAlive(); }
  void Resume();

  Lifetime _owner;
  Routine _routine;
  Routine::Handle _waiting;  ///< The innermost of the routines that await each other.
  Wait _wait;
  int64_t _waitFrame = 0;
  uint64_t _waitMark = 0;
};

/// Runs `routine` up to its first wait. It ends with `owner` at the latest; without one, with the run.
Ref<RunningRoutine> StartRoutine(const Object* owner, Routine routine);
void StopRoutines(const Object* owner);

/// Resumes the routines of a run.
class RoutineScheduler {
 public:
  Ref<RunningRoutine> Start(const Object* owner, Routine routine);
  void Stop(const Object* owner);
  /// A number that is greater than that of every wait begun so far.
  uint64_t Mark() { return ++_mark; }
  /// Resumes those that wait for `moment` and began to before `mark`.
  void Resume(Wait::Moment moment, uint64_t mark);
  void Resume(Wait::Moment moment) { Resume(moment, Mark()); }

 private:
  std::vector<std::unique_ptr<RunningRoutine>> _routines;
  uint64_t _mark = 0;
};

}  // namespace engine
