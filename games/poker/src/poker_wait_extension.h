#pragma once
// An action run after a delay of real time, as a routine of a component: it does not run when the
// component is hidden or destroyed first (the routine's owner rule), nor when it is disabled.

#include <functional>

#include "tolvi/core/component.h"
#include "tolvi/core/routine.h"

namespace Merge_Poker {

struct Poker_WaitExtension {
  static tolvi::core::RoutineHandle WaitforTime(tolvi::core::Component& component, float delay,
                                                std::function<void()> action);
};

}  // namespace Merge_Poker
