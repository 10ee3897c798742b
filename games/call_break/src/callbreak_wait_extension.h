#pragma once
// The delayed action of the popups and the table controller.
//
// Rule: `WaitforTime` starts a routine on `component` that waits `delay` seconds of real time
// (game-time scaling does not change it) and then calls `action`. The wait ends with the
// component, as its routines do: destroyed, or its object no longer active in the hierarchy. A
// component that is only disabled still acts. The routine's handle stops the wait.

#include <functional>

#include "tolvi/core/component.h"

class CallBreak_WaitExtension {
 public:
  static tolvi::core::RoutineHandle WaitforTime(tolvi::core::Component& component, float delay, std::function<void()> action);
};
