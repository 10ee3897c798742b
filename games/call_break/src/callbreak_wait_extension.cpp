/*
 * Wraps a delay and an action in a coroutine and starts it on the caller's component.
 */
#include "callbreak_wait_extension.h"

namespace {

// Parameters are taken by value so the coroutine keeps them after the caller returns.
tolvi::core::Routine waitThenAct(double delay, std::function<void()> action) {
  co_await tolvi::core::wait::realSeconds(delay);
  action();
}

}  // namespace

tolvi::core::RoutineHandle CallBreak_WaitExtension::WaitforTime(tolvi::core::Component& component, float delay, std::function<void()> action) {
  return component.startRoutine(waitThenAct(delay, std::move(action)));
}
