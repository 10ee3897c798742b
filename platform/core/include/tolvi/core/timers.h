#pragma once
// Engine timers for the platform layers: one-shot calls after a delay on the game or the real
// clock, owned by a lifeline (a dead owner's timers never run). They run in the timer phase after
// the components' delayed calls; a timer made during the timer phase runs at the earliest in the
// next one. Game code uses the named delayed calls of its components instead.

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "tolvi/core/lifeline.h"
#include "tolvi/core/routine.h"

namespace tolvi::core {

class Timers {
 public:
  using Id = std::uint64_t;

  Id add(ClockKind clock, double due, LifelineWatch owner, std::function<void()> fn,
         std::uint64_t notBeforeFrame);
  void cancel(Id id);
  bool pending(Id id) const { return index_.count(id) != 0; }
  std::size_t size() const { return index_.size(); }
  void clear();

  template <class Proceed>
  void run(double gameNow, double realNow, std::uint64_t frame, Proceed&& proceed);

 private:
  struct Entry {
    Id id;
    LifelineWatch owner;
    std::function<void()> fn;
    std::uint64_t notBeforeFrame;
  };
  using Key = std::pair<double, Id>;
  template <class Proceed>
  void runClock(std::map<Key, Entry>& entries, double now, std::uint64_t frame, Proceed& proceed);
  void invoke(Entry& entry);

  std::map<Key, Entry> game_;
  std::map<Key, Entry> real_;
  std::map<Id, std::pair<ClockKind, Key>> index_;
  Id nextId_ = 1;
};

template <class Proceed>
void Timers::run(double gameNow, double realNow, std::uint64_t frame, Proceed&& proceed) {
  runClock(game_, gameNow, frame, proceed);
  runClock(real_, realNow, frame, proceed);
}

template <class Proceed>
void Timers::runClock(std::map<Key, Entry>& entries, double now, std::uint64_t frame,
                      Proceed& proceed) {
  auto it = entries.begin();
  while (it != entries.end() && it->first.first <= now) {
    if (it->second.notBeforeFrame > frame) {
      ++it;
      continue;
    }
    if (!proceed()) return;
    Entry entry = std::move(it->second);
    entries.erase(it);
    index_.erase(entry.id);
    if (entry.owner.alive()) invoke(entry);
    it = entries.begin();
  }
}

}  // namespace tolvi::core
