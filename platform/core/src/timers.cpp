/*
 * Stores timers in one map per clock, with an index from id to clock and key so that a cancel
 * needs the id alone. Adding and cancelling must change map and index together.
 */
#include "tolvi/core/timers.h"

#include <exception>
#include <string>

#include "tolvi/core/log.h"

namespace tolvi::core {

Timers::Id Timers::add(ClockKind clock, double due, LifelineWatch owner, std::function<void()> fn,
                       std::uint64_t notBeforeFrame) {
  Id id = nextId_++;
  // The id keeps timers with equal due times apart.
  Key key{due, id};
  auto& map = clock == ClockKind::Game ? game_ : real_;
  map.emplace(key, Entry{id, std::move(owner), std::move(fn), notBeforeFrame});
  index_.emplace(id, std::make_pair(clock, key));
  return id;
}

void Timers::cancel(Id id) {
  auto it = index_.find(id);
  if (it == index_.end()) return;
  auto& map = it->second.first == ClockKind::Game ? game_ : real_;
  map.erase(it->second.second);
  index_.erase(it);
}

void Timers::clear() {
  game_.clear();
  real_.clear();
  index_.clear();
}

// Exceptions end here as log entries, so a failing timer does not unwind into the caller.
void Timers::invoke(Entry& entry) {
  try {
    entry.fn();
  } catch (const std::exception& e) {
    logException(std::string("Timers || a timer failed || ") + e.what());
  } catch (...) {
    logException("Timers || a timer failed");
  }
}

}  // namespace tolvi::core
