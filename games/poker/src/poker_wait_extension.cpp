/*
 * Starts a routine on the given component that waits in real time and then calls the action.
 */
#include "poker_wait_extension.h"

namespace Merge_Poker {

namespace {

tolvi::core::Routine waitThenRun(tolvi::core::Component* owner, float delay, std::function<void()> action) {
  co_await tolvi::core::wait::realSeconds(delay);
  // Read after the wait, so the state at that moment decides. An empty function is skipped because
  // calling it would throw.
  if (owner->enabled() && action) action();
}

}  // namespace

tolvi::core::RoutineHandle Poker_WaitExtension::WaitforTime(tolvi::core::Component& component, float delay,
                                                            std::function<void()> action) {
  return component.startRoutine(waitThenRun(&component, delay, std::move(action)));
}

}  // namespace Merge_Poker
