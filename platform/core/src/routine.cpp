/*
 * Bridges coroutines and the engine's clocks. The functions in wait build a Wait of one kind and
 * hand it to an awaiter; beginWait then stamps that Wait with the current frame, phase and
 * deadline. Awaiting a child routine starts it through the engine's runner and parks the parent on
 * the child's id. An engine must be current for beginWait and for awaiting a child.
 */
#include "tolvi/core/routine.h"

#include "tolvi/core/async_op.h"
#include "tolvi/core/component.h"
#include "tolvi/core/engine.h"

namespace tolvi::core {

void CoroutinePromiseBase::beginWait(Wait wait) {
  Engine& e = Engine::current();
  waitFrame_ = e.frameCount();
  // Outside a frame there is no phase to remember, so -1 stands for none.
  waitPhase_ = e.inFrame() ? static_cast<int>(e.phase()) : -1;
  // Deadlines are fixed here, from the clock at suspension, and must be read before wait is moved
  // from below.
  if (wait.kind == Wait::Kind::GameSeconds) waitUntil_ = e.gameTime() + wait.seconds;
  if (wait.kind == Wait::Kind::RealSeconds) waitUntil_ = e.realTime() + wait.seconds;
  wait_ = std::move(wait);
}

bool Routine::ChildAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> parent) {
  CoroutineRunner& runner = Engine::current().coroutines();
  RoutineHandle h = runner.startRoutine(std::move(child), nullptr, parent.promise().id());
  // A child that is no longer running after its start leaves nothing to wait for; returning false
  // resumes the parent at once.
  if (!runner.running(h.id)) return false;
  Wait w;
  w.kind = Wait::Kind::Routine;
  w.routine = h.id;
  parent.promise().beginWait(std::move(w));
  return true;
}

namespace wait {
WaitAwaiter seconds(double s) {
  Wait w;
  w.kind = Wait::Kind::GameSeconds;
  w.seconds = s;
  return {std::move(w)};
}
WaitAwaiter realSeconds(double s) {
  Wait w;
  w.kind = Wait::Kind::RealSeconds;
  w.seconds = s;
  return {std::move(w)};
}
WaitAwaiter time(ClockKind clock, double s) {
  return clock == ClockKind::Game ? seconds(s) : realSeconds(s);
}
WaitAwaiter nextFrame() {
  Wait w;
  w.kind = Wait::Kind::NextFrame;
  return {std::move(w)};
}
WaitAwaiter endOfFrame() {
  Wait w;
  w.kind = Wait::Kind::EndOfFrame;
  return {std::move(w)};
}
WaitAwaiter until(std::function<bool()> predicate) {
  Wait w;
  w.kind = Wait::Kind::Until;
  w.predicate = std::move(predicate);
  return {std::move(w)};
}
WaitAwaiter whilst(std::function<bool()> predicate) {
  Wait w;
  w.kind = Wait::Kind::Whilst;
  w.predicate = std::move(predicate);
  return {std::move(w)};
}
WaitAwaiter routine(RoutineHandle handle) {
  Wait w;
  w.kind = Wait::Kind::Routine;
  w.routine = handle.id;
  return {std::move(w)};
}
WaitAwaiter op(std::shared_ptr<AsyncOp> operation) {
  Wait w;
  w.kind = Wait::Kind::Op;
  w.op = std::move(operation);
  return {std::move(w)};
}
}  // namespace wait

// Runs on real time, so the time scale does not stretch it: 1500 gives 1.5 seconds.
WaitAwaiter delay(double milliseconds) { return wait::realSeconds(milliseconds / 1000.0); }

namespace {
Routine waitThenAct(Component* owner, double seconds, std::function<void()> action,
                    ClockKind clock) {
  co_await wait::time(clock, seconds);
  // Checked after the wait, so an owner disabled by then skips the action for good; it is not
  // postponed.
  if (owner->enabled()) action();
}
}  // namespace

RoutineHandle waitForTime(Component& owner, double seconds, std::function<void()> action,
                          ClockKind clock) {
  return owner.startRoutine(waitThenAct(&owner, seconds, std::move(action), clock));
}

}  // namespace tolvi::core
