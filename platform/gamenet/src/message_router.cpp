/*
 * Dispatches a message to the handler registered under its name. route() first lets resolve_name
 * translate the name, then looks it up, reports it to on_route and runs the handler, with
 * exceptions caught or passed on according to the route's guard.
 */
#include "tolvi/gamenet/message_router.h"

#include <exception>
#include <utility>

#include "shown_name.h"
#include "tolvi/core/log.h"

namespace tolvi::gamenet {

MessageRouter::MessageRouter(std::string logTag) : logTag_(std::move(logTag)) {}

// Adding a name again replaces its route, including one set by ignore().
void MessageRouter::add(std::string name, Handler handler, Guard guard) {
  routes_.insert_or_assign(std::move(name), Route{std::move(handler), guard, false});
}

void MessageRouter::ignore(std::string name) { routes_.insert_or_assign(std::move(name), Route{{}, Guard::On, true}); }

bool MessageRouter::has(std::string_view name) const { return routes_.find(name) != routes_.end(); }

bool MessageRouter::route(std::string_view name, std::string_view message) {
  const std::string_view resolved = resolve_name ? resolve_name(name) : name;
  auto it = routes_.find(resolved);
  if (it == routes_.end()) {
    if (on_unknown) {
      on_unknown(resolved, message);
    } else {
      core::logError(logTag_ + " || no handler for the message " + shownName(resolved) + "; dropped");
    }
    return false;
  }
  const Route& route = it->second;
  // Ignored names return false like unknown ones, but without a log entry, on_unknown or on_route.
  if (route.ignored) return false;
  if (on_route) on_route(resolved, message);
  // With the guard off, an exception from the handler reaches the caller of route().
  if (route.guard == Guard::Off) {
    route.handler(message);
    return true;
  }
  try {
    route.handler(message);
  } catch (const std::exception& e) {
    if (on_failure) {
      on_failure(resolved, e.what());
    } else {
      core::logError(logTag_ + " || " + shownName(resolved) + " || " + e.what());
    }
  } catch (...) {
    if (on_failure) {
      on_failure(resolved, "unknown failure");
    } else {
      core::logError(logTag_ + " || " + shownName(resolved) + " || unknown failure");
    }
  }
  // True means a handler was run, even if it threw and the failure was reported.
  return true;
}

}  // namespace tolvi::gamenet
