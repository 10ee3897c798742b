/*
 * Keeps the list of methods a server popup may call by name, and runs a requested one on the next
 * frame. Names outside the list are logged and refused.
 */
#include "tolvi/gamenet/popup_methods.h"

#include <utility>

#include "shown_name.h"
#include "tolvi/core/log.h"
#include "tolvi/core/routine.h"

namespace tolvi::gamenet {

namespace {

// method is taken by value so that it lives in the coroutine across the wait.
core::Routine onNextFrame(std::function<void()> method) {
  co_await core::wait::nextFrame();
  method();
}

}  // namespace

PopupMethods::PopupMethods(core::Component& owner, std::string logTag) : owner_(owner), logTag_(std::move(logTag)) {}

void PopupMethods::add(std::string name, std::function<void()> method) { methods_.insert_or_assign(std::move(name), std::move(method)); }

bool PopupMethods::has(std::string_view name) const { return methods_.find(name) != methods_.end(); }

bool PopupMethods::call(std::string_view name) {
  auto it = methods_.find(name);
  if (it == methods_.end()) {
    core::logError(logTag_ + " || " + shownName(name) + " is not an operation a server popup may call; ignored");
    return false;
  }
  // The method is copied now, so replacing its entry before the next frame does not alter this
  // call. True means it was scheduled, not that it has run.
  owner_.startRoutine(onNextFrame(it->second));
  return true;
}

}  // namespace tolvi::gamenet
