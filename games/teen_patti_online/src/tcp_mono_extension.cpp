/*
 * Starts delayed calls as routines of a component and switches buttons between their usable and
 * dimmed looks; both button entry points share one helper, which ignores a null button.
 */
#include "tcp_mono_extension.h"

#include "tolvi/core/object.h"
#include "tolvi/ui/canvas_group.h"
#include "tolvi/ui/widgets.h"

namespace TeenPatti {

namespace {

// The action is taken by value, so the suspended coroutine owns its copy and the caller's may be
// gone by then.
tolvi::core::Routine waitThenAct(double delay, std::function<void()> action) {
  co_await tolvi::core::wait::realSeconds(delay);
  action();
}

void look(tolvi::ui::Button* button, bool on) {
  if (!button) return;
  button->setInteractable(on);
  if (auto* group = button->getComponent<tolvi::ui::CanvasGroup>()) {
    group->setAlpha(on ? 1.0f : 0.7f);
    group->setInteractable(on);
  }
}

}  // namespace

tolvi::core::RoutineHandle TCP_MonoExtension::TimerWait(tolvi::core::Component& component, float delay,
                                                        std::function<void()> action) {
  return component.startRoutine(waitThenAct(delay, std::move(action)));
}

void TCP_MonoExtension::EnableBtn(tolvi::ui::Button* button) { look(button, true); }
void TCP_MonoExtension::DisableBtn(tolvi::ui::Button* button) { look(button, false); }

}  // namespace TeenPatti
