/*
 * Sends one HTTP probe at a time and reduces its outcome to a verdict. start() replaces a running
 * probe, and judge() classifies the finished request.
 */
#include "tolvi/gamenet/reachability_probe.h"

#include <utility>

namespace tolvi::gamenet {

ReachabilityProbe::~ReachabilityProbe() { abort(); }

bool ReachabilityProbe::start(const ProbeTarget& target, Done done) {
  abort();
  http::Client* http = client != nullptr ? client : http::Client::current();
  // A false return means done will not be called; the earlier probe has already been aborted.
  if (http == nullptr) return false;
  request_ = http->probe(target.url, target.timeout);
  const int lastOk = target.lastOkStatus;
  // The status limit is copied and this is not captured, so the callback does not depend on target
  // or the probe object.
  request_->onComplete = [done = std::move(done), lastOk](http::Request& request) {
    if (done) done(judge(request, lastOk), request);
  };
  return true;
}

void ReachabilityProbe::abort() {
  if (request_) request_->abort();
  request_.reset();
}

ProbeVerdict ReachabilityProbe::judge(const http::Request& request, int lastOkStatus) {
  switch (request.outcome()) {
    case http::Outcome::Success:
      // With lastOkStatus at 200, a successful request with status 204 is still an HttpError.
      return request.status() <= lastOkStatus ? ProbeVerdict::Reachable : ProbeVerdict::HttpError;
    case http::Outcome::HttpError: return ProbeVerdict::HttpError;
    case http::Outcome::DataProcessingError: return ProbeVerdict::DataProcessingError;
    case http::Outcome::ConnectionError:
    case http::Outcome::Pending: break;
  }
  return ProbeVerdict::ConnectionError;
}

}  // namespace tolvi::gamenet
