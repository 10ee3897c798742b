/*
 * Keeps the named delayed calls of all components in one collection, keyed by due time and then by
 * a sequence number, so calls due at the same moment are told apart by the order they were made
 * in. Cancelling erases the matching entries and also marks a matching call that is running.
 */
#include "tolvi/core/delayed_calls.h"

#include <exception>

#include "tolvi/core/component.h"
#include "tolvi/core/log.h"

namespace tolvi::core {

void DelayedCalls::schedule(Component& component, std::string name, double now, double delay,
                            bool repeating, double period, bool inTimerPhase,
                            std::uint64_t frame) {
  // Zero and negative delays are due now: at time 5, a delay of -2 gives 5 and a delay of 2 gives
  // 7.
  bool immediate = delay <= 0;
  // The last field is the earliest frame. A call without delay made in the timer phase of frame 10
  // gets 11; otherwise 0 holds nothing back.
  Entry entry{&component, component.watch(), std::move(name), period, repeating,
              immediate && inTimerPhase ? frame + 1 : 0};
  entries_.emplace(Key{immediate ? now : now + delay, nextSeq_++}, std::move(entry));
}

void DelayedCalls::cancel(const Component& component, std::string_view name) {
  std::erase_if(entries_, [&](const auto& kv) {
    return kv.second.component == &component && kv.second.name == name;
  });
  // This lets an operation cancel its own call from inside.
  if (runningComponent_ == &component && runningName_ == name) runningCancelled_ = true;
}

void DelayedCalls::cancelAll(const Component& component) {
  std::erase_if(entries_, [&](const auto& kv) { return kv.second.component == &component; });
  if (runningComponent_ == &component) runningCancelled_ = true;
}

bool DelayedCalls::isPending(const Component& component, std::string_view name) const {
  for (const auto& [key, e] : entries_) {
    if (e.component == &component && e.name == name) return true;
  }
  return false;
}

bool DelayedCalls::isPending(const Component& component) const {
  for (const auto& [key, e] : entries_) {
    if (e.component == &component) return true;
  }
  return false;
}

std::vector<DelayedCalls::Pending> DelayedCalls::pending() const {
  std::vector<Pending> out;
  for (const auto& [key, e] : entries_) {
    out.push_back({e.component, e.name, key.first, e.period, e.repeating});
  }
  return out;
}

std::vector<DelayedCalls::Pending> DelayedCalls::pending(const Component& component) const {
  std::vector<Pending> out;
  for (const auto& [key, e] : entries_) {
    if (e.component == &component) out.push_back({e.component, e.name, key.first, e.period, e.repeating});
  }
  return out;
}

void DelayedCalls::runOne(Entry& entry) {
  try {
    // The name is resolved now, so an operation registered again since the scheduling runs in its
    // new form.
    entry.component->invokeOperation(entry.name);
  } catch (const std::exception& e) {
    logException(entry.component->object().path() + " || delayed call " + entry.name +
                 " failed || " + e.what());
  } catch (...) {
    logException(entry.component->object().path() + " || delayed call " + entry.name + " failed");
  }
}

}  // namespace tolvi::core
