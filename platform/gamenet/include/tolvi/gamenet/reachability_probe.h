#pragma once
// One reachability probe at a time: an HTTP GET of the game's ping URL whose body is not read,
// judged by its outcome. The heartbeats take it in place of the socket ping; the probe-only
// watchdog polls with it.
//
// Rules:
// - An answer counts as reachable when it is a success with a status up to `lastOkStatus`
//   (2xx by default; a game may end its range earlier, e.g. at 298). A success past that is an
//   HTTP error.
// - `start` while a probe runs aborts that one first; an aborted or destroyed probe never calls
//   back. Without an HTTP client nothing starts and `start` says so.
// - The client is the one given, else the process's current client (the shell's).

#include <functional>
#include <memory>
#include <string>

#include "tolvi/http/client.h"

namespace tolvi::gamenet {

enum class ProbeVerdict { Reachable, ConnectionError, HttpError, DataProcessingError };

struct ProbeTarget {
  std::string url;
  double timeout = 1;  // seconds
  int lastOkStatus = 299;
};

class ReachabilityProbe {
 public:
  using Done = std::function<void(ProbeVerdict verdict, const http::Request& request)>;

  ReachabilityProbe() = default;
  ~ReachabilityProbe();
  ReachabilityProbe(const ReachabilityProbe&) = delete;
  ReachabilityProbe& operator=(const ReachabilityProbe&) = delete;

  http::Client* client = nullptr;

  bool start(const ProbeTarget& target, Done done);
  void abort();
  bool running() const { return request_ && request_->pending(); }

  static ProbeVerdict judge(const http::Request& request, int lastOkStatus);

 private:
  std::shared_ptr<http::Request> request_;
};

}  // namespace tolvi::gamenet
