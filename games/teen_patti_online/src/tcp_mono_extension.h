#pragma once
// Delayed calls of the table and the button looks.
//
// Rules:
// - `TimerWait` runs the action once after `delay` seconds of real time, as a routine of the given
//   component: stopping that component's routines (the resets do) cancels it.
// - `EnableBtn` / `DisableBtn`: the button's interactability, and its group's transparency 1 or 0.7
//   when it carries one.

#include <functional>

#include "tolvi/core/component.h"
#include "tolvi/core/routine.h"

namespace tolvi::ui {
class Button;
}

namespace TeenPatti {

struct TCP_MonoExtension {
  static tolvi::core::RoutineHandle TimerWait(tolvi::core::Component& component, float delay, std::function<void()> action);
  static void EnableBtn(tolvi::ui::Button* button);
  static void DisableBtn(tolvi::ui::Button* button);
};

}  // namespace TeenPatti
