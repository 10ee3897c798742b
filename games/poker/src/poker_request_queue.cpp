/*
 * Stores requests by event name; a found pointer holds until that entry is dequeued.
 */
#include "poker_request_queue.h"

namespace Merge_Poker {

void RequestQueue::Enqueue(Request r) {
  // Copied first, so the key does not refer into the request being moved.
  const std::string name = r.EventName;
  reqQueue.try_emplace(name, std::move(r));
}

void RequestQueue::Dequeue(const std::string& eventName) { reqQueue.erase(eventName); }

Request* RequestQueue::Find(const std::string& eventName) {
  auto it = reqQueue.find(eventName);
  return it == reqQueue.end() ? nullptr : &it->second;
}

}  // namespace Merge_Poker
