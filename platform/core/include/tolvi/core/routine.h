#pragma once
// Routines and tasks: C++20 coroutines run by the engine on the main loop.
//
// Routine (started by a component, `Component::startRoutine`):
// - Starts synchronously: the code up to its first wait runs inside startRoutine.
// - Waits: `co_await wait::seconds(d)` (game time), `wait::realSeconds(d)`, `wait::nextFrame()`,
//   `wait::endOfFrame()`, `wait::until(pred)` / `wait::whilst(pred)` (polled once per routine
//   phase), `wait::routine(h)` (another routine ends), `wait::op(op)` (an AsyncOp completes).
//   `co_await otherRoutine()` runs a child routine under the same owner and waits for its end;
//   stopping the parent stops the child.
// - A time wait resumes in the first routine phase where the elapsed time >= d; d <= 0 means the
//   next frame. A routine resumes at most once per frame in the routine phase (end-of-frame waits
//   resume separately in the end-of-frame phase of the frame they were made in).
// - Owner rule: a routine ends when its owner component is destroyed or the owner's object stops
//   being active in the hierarchy (itself or an ancestor hidden); showing it again does not resume
//   it. Clearing only the component's enabled flag does not end it. Starting a routine on an owner
//   whose object is inactive is refused with a warning and an empty handle.
// - Stop: nothing after the pending wait runs and the coroutine's locals are destroyed; stopping
//   an ended handle does nothing; a routine may stop itself (it ends at its next wait).
// - An exception inside a routine is logged (Exception, with the owner's path) and ends only it.
//
// Task (awaited delays, `Engine::spawn`): `co_await delay(ms)` counts real time and the task goes
// on in the queue phase of the first frame after the delay. A task may be bound to an owner (the
// owner rule above then ends it) and to a cancellation watch (it ends when the watch dies);
// unbound tasks end at scene unload and when the host ends the run. Failures are logged and end
// the task.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace tolvi::core {

class AsyncOp;
class Component;
class Engine;

enum class ClockKind { Game, Real };

struct Wait {
  enum class Kind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until, Whilst, Routine, Op };
  Kind kind = Kind::None;
  double seconds = 0;
  std::function<bool()> predicate;
  std::uint64_t routine = 0;
  std::shared_ptr<AsyncOp> op;
};

struct RoutineHandle {
  std::uint64_t id = 0;
  bool empty() const { return id == 0; }
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// State shared by routine and task coroutines.
class CoroutinePromiseBase {
 public:
  void beginWait(Wait wait);
  void unhandled_exception() { error_ = std::current_exception(); }

  std::uint64_t id() const { return id_; }
  const Wait& wait() const { return wait_; }
  double waitUntil() const { return waitUntil_; }
  std::uint64_t waitFrame() const { return waitFrame_; }
  int waitPhase() const { return waitPhase_; }
  std::exception_ptr error() const { return error_; }
  void clearWait() { wait_ = Wait{}; }

 private:
  friend class CoroutineRunner;
  std::uint64_t id_ = 0;
  Wait wait_;
  double waitUntil_ = 0;
  std::uint64_t waitFrame_ = 0;
  int waitPhase_ = 0;
  std::exception_ptr error_;
};

namespace detail {
template <class Promise>
struct CoroutineBase {
  using Handle = std::coroutine_handle<Promise>;
  CoroutineBase() = default;
  explicit CoroutineBase(Handle h) : handle(h) {}
  CoroutineBase(CoroutineBase&& o) noexcept : handle(std::exchange(o.handle, {})) {}
  CoroutineBase& operator=(CoroutineBase&& o) noexcept {
    if (this != &o) {
      if (handle) handle.destroy();
      handle = std::exchange(o.handle, {});
    }
    return *this;
  }
  ~CoroutineBase() {
    if (handle) handle.destroy();
  }
  Handle release() { return std::exchange(handle, {}); }
  Handle handle{};
};
}  // namespace detail

struct RoutinePromise;
struct TaskPromise;

class Routine : public detail::CoroutineBase<RoutinePromise> {
 public:
  using promise_type = RoutinePromise;
  using CoroutineBase::CoroutineBase;
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;
};

struct RoutinePromise : CoroutinePromiseBase {
  Routine get_return_object() { return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
};

class Task : public detail::CoroutineBase<TaskPromise> {
 public:
  using promise_type = TaskPromise;
  using CoroutineBase::CoroutineBase;
};

struct TaskPromise : CoroutinePromiseBase {
  Task get_return_object() { return Task(std::coroutine_handle<TaskPromise>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
};

struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> h) { h.promise().beginWait(std::move(wait)); }
  void await_suspend(std::coroutine_handle<TaskPromise> h) { h.promise().beginWait(std::move(wait)); }
  void await_resume() const noexcept {}
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<RoutinePromise> parent);
  void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

namespace wait {
WaitAwaiter seconds(double seconds);
WaitAwaiter realSeconds(double seconds);
WaitAwaiter time(ClockKind clock, double seconds);
WaitAwaiter nextFrame();
WaitAwaiter endOfFrame();
WaitAwaiter until(std::function<bool()> predicate);
WaitAwaiter whilst(std::function<bool()> predicate);
WaitAwaiter routine(RoutineHandle handle);
WaitAwaiter op(std::shared_ptr<AsyncOp> op);
}  // namespace wait

// Real-time delay inside a task.
WaitAwaiter delay(double milliseconds);

// Runs `action` on `owner` after `seconds` on `clock`, unless the owner is disabled or gone by
// then. A routine of the owner, so the owner rule applies.
RoutineHandle waitForTime(Component& owner, double seconds, std::function<void()> action,
                          ClockKind clock = ClockKind::Real);

}  // namespace tolvi::core
