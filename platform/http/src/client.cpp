/*
 * Launches requests and holds a reference to them while they run, so a caller may drop its own
 * pointer and still get the callback. A request enters `inFlight_` before `begin` and leaves it
 * through `forget`, which the request calls when it finishes or aborts. Live clients are also
 * listed in order of construction, which is how `current` finds the newest.
 */
#include "tolvi/http/client.h"

#include <algorithm>

#include "tolvi/core/engine.h"

namespace tolvi::http {

namespace {
std::vector<Client*>& liveClients() {
  static std::vector<Client*> clients;
  return clients;
}
}  // namespace

Client::Client(core::Engine& engine, std::unique_ptr<Transport> transport)
    : engine_(engine), transport_(std::move(transport)) {
  liveClients().push_back(this);
}

Transport& Client::transport() {
  // Built at first use, so a client that never reaches the wire does not load libcurl.
  if (!transport_) transport_ = makeCurlTransport(engine_);
  return *transport_;
}

Client::~Client() {
  // A request that a caller still holds would otherwise keep a pointer to the dead client.
  abortAll();
  auto& live = liveClients();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

Client* Client::current() {
  auto& live = liveClients();
  return live.empty() ? nullptr : live.back();
}

std::shared_ptr<Request> Client::get(std::string url, Options options) {
  return launch(Kind::Get, std::move(url), options);
}

std::shared_ptr<Request> Client::picture(std::string url, Options options) {
  return launch(Kind::Picture, std::move(url), options);
}

std::shared_ptr<Request> Client::probe(std::string url, double timeout) {
  Options options;
  options.timeout = timeout;
  return launch(Kind::Probe, std::move(url), options);
}

std::shared_ptr<Request> Client::launch(Kind kind, std::string url, Options options) {
  auto request = std::make_shared<Request>(*this, kind, std::move(url), options);
  inFlight_.push_back(request);
  request->begin();
  return request;
}

void Client::abortAll() {
  // A copy, because `abort` calls back into `forget`, which erases from `inFlight_` during the
  // loop.
  auto requests = inFlight_;
  for (auto& request : requests) request->abort();
}

void Client::forget(const Request* request) {
  auto it = std::find_if(inFlight_.begin(), inFlight_.end(),
                         [request](const auto& r) { return r.get() == request; });
  if (it != inFlight_.end()) inFlight_.erase(it);
}

}  // namespace tolvi::http
