#pragma once
// Delayed and repeating calls by name, per component (axmol-style: keyed by target and name).
//
// Rules:
// - Time is game time: scaled, frozen at time scale 0.
// - The same name may be pending several times; cancel(name) cancels all of them on that
//   component.
// - A delay <= 0 runs in the next timer phase, never inside the scheduling call.
// - Each timer phase runs every occurrence due by the current game time, in due-time order, FIFO
//   on equal times. A repeat is re-armed from its previous due time, so a period shorter than a
//   frame runs several times in one frame (catch-up); a period <= 0 runs once per timer phase.
// - Pending calls keep firing while the component is disabled or its object inactive. They end
//   only by cancel, cancelAll, the component's destruction (scene unload included) and the end of
//   the run.
// - A call may cancel itself or others; cancelling a repeat inside its own run stops later runs.
//   A failing occurrence is logged (Exception) and a repeat keeps its schedule.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tolvi/core/lifeline.h"

namespace tolvi::core {

class Component;

class DelayedCalls {
 public:
  struct Pending {
    const Component* component;
    std::string name;
    double due;
    double period;
    bool repeating;
  };

  void schedule(Component& component, std::string name, double now, double delay,
                bool repeating, double period, bool inTimerPhase, std::uint64_t frame);
  void cancel(const Component& component, std::string_view name);
  void cancelAll(const Component& component);
  bool isPending(const Component& component, std::string_view name) const;
  bool isPending(const Component& component) const;

  // The timer phase. `proceed` is asked before each call (the run may have ended meanwhile).
  template <class Proceed>
  void run(double now, std::uint64_t frame, Proceed&& proceed);

  std::vector<Pending> pending() const;
  std::vector<Pending> pending(const Component& component) const;
  std::size_t size() const { return entries_.size(); }
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    Component* component;
    LifelineWatch watch;
    std::string name;
    double period;
    bool repeating;
    std::uint64_t notBeforeFrame;
  };
  using Key = std::pair<double, std::uint64_t>;
  void runOne(Entry& entry);

  std::map<Key, Entry> entries_;
  std::uint64_t nextSeq_ = 0;
  // The occurrence running right now, so that cancelling it inside its run stops its repeats.
  const Component* runningComponent_ = nullptr;
  std::string runningName_;
  bool runningCancelled_ = false;
};

template <class Proceed>
void DelayedCalls::run(double now, std::uint64_t frame, Proceed&& proceed) {
  auto it = entries_.begin();
  while (it != entries_.end() && it->first.first <= now) {
    if (it->second.notBeforeFrame > frame || !it->second.watch.alive()) {
      if (!it->second.watch.alive()) {
        it = entries_.erase(it);
      } else {
        ++it;
      }
      continue;
    }
    if (!proceed()) return;
    double due = it->first.first;
    Entry entry = std::move(it->second);
    entries_.erase(it);
    runningComponent_ = entry.component;
    runningName_ = entry.name;
    runningCancelled_ = false;
    runOne(entry);
    bool cancelled = runningCancelled_;
    runningComponent_ = nullptr;
    if (entry.repeating && !cancelled && entry.watch.alive()) {
      if (entry.period > 0) {
        entry.notBeforeFrame = 0;
        entries_.emplace(Key{due + entry.period, nextSeq_++}, std::move(entry));
      } else {
        entry.notBeforeFrame = frame + 1;
        entries_.emplace(Key{now, nextSeq_++}, std::move(entry));
      }
    }
    it = entries_.begin();
  }
}

}  // namespace tolvi::core
