#pragma once
// The main loop's queue: the one thread-safe door from I/O threads into game code.
//
// - `post` may be called from any thread; items run on the main loop, FIFO, in the queue phase.
// - Items posted while the queue is being drained run in the next frame (no starvation).
// - Every item carries the watch of its owner; an item whose owner died before it runs is
//   discarded, never run. So callbacks of a closed socket manager or an aborted HTTP request
//   never reach the game.
// - An item that throws is logged (Exception) and the rest still run.

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "tolvi/core/lifeline.h"

namespace tolvi::core {

class MainQueue {
 public:
  void post(LifelineWatch owner, std::function<void()> item);
  // Runs every item posted before the call, while `proceed` (when given) says yes. Returns how
  // many ran; items left over when `proceed` says no are dropped.
  std::size_t drain(const std::function<bool()>& proceed = {});
  std::size_t size() const;
  void clear();

 private:
  struct Item {
    LifelineWatch owner;
    std::function<void()> fn;
  };
  mutable std::mutex mutex_;
  std::deque<Item> items_;
};

}  // namespace tolvi::core
