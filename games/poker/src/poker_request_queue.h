#pragma once
// The request queue: every request sent, kept under its event name, the first of a name winning.
// Only the sign-up's entry is ever looked up or removed; its `TryCount` counts the sign-up's
// attempts across reconnections.

#include <map>
#include <optional>
#include <string>

namespace Merge_Poker {

struct Request {
  std::string EventName;
  int TryCount = 1;
  std::string Payload;
};

class RequestQueue {
 public:
  void Enqueue(Request r);
  void Dequeue(const std::string& eventName);
  Request* Find(const std::string& eventName);
  std::size_t Count() const { return reqQueue.size(); }

 private:
  std::map<std::string, Request, std::less<>> reqQueue;
};

}  // namespace Merge_Poker
