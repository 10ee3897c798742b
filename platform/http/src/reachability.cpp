/*
 * Probes one target and remembers the last result. `poll` starts a probe if none runs and returns
 * what an earlier one found, so its first answer is normally empty.
 */
#include "tolvi/http/reachability.h"

#include "url.h"

namespace tolvi::http {

std::string probeTargetFor(std::string_view serverUrl) {
  std::string host = urlHost(serverUrl);
  return host.empty() ? std::string() : "https://" + host + "/";
}

Reachability::Reachability(Client& client, std::string target, double timeout)
    : client_(client), target_(std::move(target)), timeout_(timeout) {}

// The probe's callback captures `this`; aborting clears it.
Reachability::~Reachability() { stop(); }

std::shared_ptr<Request> Reachability::check() {
  if (running()) return running_;
  running_ = client_.probe(target_, timeout_);
  running_->onComplete = [this](Request& probe) {
    last_ = ProbeResult{probe.outcome(), probe.status()};
  };
  return running_;
}

std::optional<ProbeResult> Reachability::poll() {
  check();
  return last_;
}

void Reachability::stop() {
  if (running_) running_->abort();
  running_.reset();
}

}  // namespace tolvi::http
