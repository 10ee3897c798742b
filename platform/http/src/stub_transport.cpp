/*
 * Answers fetches from a table of routes through timers on the engine's clock, so delays pass in
 * engine time and no network is used. `start` copies the route, and its timer later builds the
 * response with the size cap and decoding that the real transport applies. `timers_` holds the
 * answers still due.
 */
#include "tolvi/http/stub_transport.h"

#include <algorithm>

#include "tolvi/core/engine.h"

namespace tolvi::http {

Route Route::text(int status, std::string_view body, double delay) {
  Route r;
  r.status = status;
  r.body.assign(body.begin(), body.end());
  r.delay = delay;
  return r;
}

Route Route::picture(const image::Image& picture, double delay) {
  Route r;
  r.body = image::encodePng(picture);
  r.delay = delay;
  return r;
}

Route Route::failing(std::string failure, double delay) {
  Route r;
  r.status = 0;
  r.failure = std::move(failure);
  r.delay = delay;
  return r;
}

Route Route::hanging() {
  Route r;
  r.never = true;
  return r;
}

StubTransport::~StubTransport() {
  // The timer callbacks capture `this`.
  for (auto& [id, timer] : timers_) engine_.cancelTimer(timer);
}

std::size_t StubTransport::count(std::string_view url) const {
  return static_cast<std::size_t>(std::count(requests_.begin(), requests_.end(), url));
}

Transport::Id StubTransport::start(Fetch fetch, core::LifelineWatch watch, Done done) {
  Id id = nextId_++;
  // Recorded before the lookup, so retries, hanging routes and unknown URLs count as well.
  requests_.push_back(fetch.url);
  auto it = routes_.find(fetch.url);
  Route answer = it != routes_.end() ? it->second : Route::failing("no route to " + fetch.url);
  // No timer is set, so only the request's own timeout or an abort ends the wait.
  if (answer.never) return id;
  auto timer = engine_.after(core::ClockKind::Real, answer.delay, std::move(watch),
                             [this, id, fetch = std::move(fetch), answer, done = std::move(done)] {
    // From here on `cancel` ignores the id.
    timers_.erase(id);
    Response response;
    response.status = answer.failure.empty() ? answer.status : 0;
    response.failure = answer.failure;
    // As on the real wire, a probe gets no body and therefore never hits the cap.
    if (answer.failure.empty() && fetch.keepBody) {
      if (answer.body.size() > fetch.maxBodyBytes) {
        response.overSizeCap = true;
      } else {
        response.body = answer.body;
      }
    }
    decodePictureBody(fetch, response);
    done(std::move(response));
  });
  timers_[id] = timer;
  return id;
}

void StubTransport::cancel(Id id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  engine_.cancelTimer(it->second);
  timers_.erase(it);
}

}  // namespace tolvi::http
