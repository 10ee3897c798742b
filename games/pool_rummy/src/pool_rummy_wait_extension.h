#pragma once
// Runs an action once after a delay of real time, as a routine of its host component (the
// popups close their toasts with it).

#include <functional>

#include "tolvi/core/component.h"
#include "tolvi/core/routine.h"

namespace PoolRummy::PoolRummy_WaitExtension {

inline tolvi::core::RoutineHandle WaitforTime(tolvi::core::Component& host, double delay, std::function<void()> action) {
  return tolvi::core::waitForTime(host, delay, std::move(action), tolvi::core::ClockKind::Real);
}

}  // namespace PoolRummy::PoolRummy_WaitExtension
