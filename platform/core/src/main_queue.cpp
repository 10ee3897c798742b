/*
 * Collects work posted under a lock and runs it later, in posting order, on the thread that calls
 * drain. Items run with the lock released, so one may post more work, which waits for the next
 * drain.
 */
#include "tolvi/core/main_queue.h"

#include <exception>
#include <string>

#include "tolvi/core/log.h"

namespace tolvi::core {

void MainQueue::post(LifelineWatch owner, std::function<void()> item) {
  std::lock_guard lock(mutex_);
  items_.push_back({std::move(owner), std::move(item)});
}

std::size_t MainQueue::drain(const std::function<bool()>& proceed) {
  {
    // Most frames find nothing posted: they make no batch (a deque allocates when made).
    std::lock_guard lock(mutex_);
    if (items_.empty()) return 0;
  }
  std::deque<Item> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(items_);
  }
  std::size_t ran = 0;
  for (auto& item : batch) {
    // Items left when proceed says no go away with the batch; they are not put back in the queue.
    if (proceed && !proceed()) break;
    // An item whose owner is gone is skipped and not counted; one that throws is logged and
    // counted.
    if (!item.owner.alive()) continue;
    try {
      item.fn();
    } catch (const std::exception& e) {
      logException(std::string("MainQueue || posted item failed || ") + e.what());
    } catch (...) {
      logException("MainQueue || posted item failed");
    }
    ++ran;
  }
  return ran;
}

std::size_t MainQueue::size() const {
  std::lock_guard lock(mutex_);
  return items_.size();
}

void MainQueue::clear() {
  std::lock_guard lock(mutex_);
  items_.clear();
}

}  // namespace tolvi::core
