#pragma once
// Reachability probes against one configurable target URL. A probe is a GET with a timeout whose
// body is dropped; its result is the outcome class and the status. Probes never retry.
//
// Callers that ask synchronously (a blocking check in the game's own flow) are served without
// blocking: `poll` answers with the last finished probe's result (none before the first has
// finished) and starts a new probe when none is running.
//
// There is no built-in target: the default is the game server's own host over HTTPS
// (`probeTargetFor`), and a game may name another.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tolvi/http/client.h"

namespace tolvi::http {

struct ProbeResult {
  Outcome outcome = Outcome::Pending;
  int status = 0;
  bool operator==(const ProbeResult&) const = default;
};

// "https://<host>/" for the host of `serverUrl` (any scheme, port and path dropped); empty text
// when the URL has no host.
std::string probeTargetFor(std::string_view serverUrl);

class Reachability {
 public:
  Reachability(Client& client, std::string target, double timeout = kDefaultTimeout);
  ~Reachability();
  Reachability(const Reachability&) = delete;
  Reachability& operator=(const Reachability&) = delete;

  const std::string& target() const { return target_; }
  void setTarget(std::string target) { target_ = std::move(target); }
  double timeout() const { return timeout_; }
  void setTimeout(double seconds) { timeout_ = seconds; }

  // Starts a probe unless one is running; returns the running one.
  std::shared_ptr<Request> check();
  bool running() const { return running_ && running_->pending(); }
  std::optional<ProbeResult> last() const { return last_; }
  std::optional<ProbeResult> poll();
  // Stops the running probe; `last` keeps the previous result.
  void stop();

 private:
  Client& client_;
  std::string target_;
  double timeout_;
  std::shared_ptr<Request> running_;
  std::optional<ProbeResult> last_;
};

}  // namespace tolvi::http
