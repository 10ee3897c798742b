/*
 * Drives one request on the main loop, from launch to a single outcome. `begin` refuses the URL,
 * answers from the cache or starts an attempt, in which a timer on the engine's clock races the
 * transport. The winner reaches `attemptEnded`, which either schedules another try or calls
 * `finish`. Renewing `attempt_` kills the watches handed out before, so a late answer cannot touch
 * a later attempt. `finish` and `abort` both end by leaving the client.
 */
#include "tolvi/http/request.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/http/client.h"
#include "url.h"

namespace tolvi::http {

// The order decides mixed cases: too many redirects set both a failure and status 302 and count as
// a connection error, while a 404 with an oversized page is an HTTP error.
Outcome classify(Kind kind, const Response& response) {
  if (!response.failure.empty()) return Outcome::ConnectionError;
  bool answered = response.status != 0;
  if (answered && (response.status < 200 || response.status > 299)) return Outcome::HttpError;
  if (response.overSizeCap) return Outcome::DataProcessingError;
  if (!answered) return Outcome::ConnectionError;
  if (kind == Kind::Picture && !response.picture) return Outcome::DataProcessingError;
  return Outcome::Success;
}

namespace {
std::string describe(Outcome outcome, const Response& response) {
  switch (outcome) {
    case Outcome::ConnectionError: return response.failure;
    case Outcome::HttpError: return "status " + std::to_string(response.status);
    case Outcome::DataProcessingError:
      return response.overSizeCap ? "the body is over the size cap" : response.decodeError;
    default: return {};
  }
}
}  // namespace

Request::Request(Client& client, Kind kind, std::string url, Options options)
    : client_(&client),
      kind_(kind),
      url_(std::move(url)),
      timeout_(std::min(options.timeout > 0 ? options.timeout : kDefaultTimeout,
                        processSettings().requestTimeout)),
      useCache_(kind == Kind::Picture && options.useCache) {
  attempts(options.attempts);
}

Request::~Request() = default;

// May still be called after launch, since the limit is read when an attempt ends. Probes stay at
// one try, and 0 becomes 1.
Request& Request::attempts(int n) {
  attemptLimit_ = kind_ == Kind::Probe ? 1 : std::max(1, n);
  return *this;
}

Fetch Request::fetch() const {
  Fetch f;
  f.url = url_;
  f.timeout = timeout_;
  f.keepBody = kind_ != Kind::Probe;
  f.decodePicture = kind_ == Kind::Picture;
  f.maxBodyBytes = f.pictureLimits.maxBytes;
  return f;
}

void Request::begin() {
  if (!fetchableUrl(url_)) {
    // Counts as the one and only attempt.
    attemptLimit_ = attemptsStarted_ = 1;
    Response refused;
    refused.failure = "only http and https URLs are fetched";
    finishSoon(Outcome::ConnectionError, std::move(refused));
    return;
  }
  if (useCache_) {
    if (auto cached = client_->cache().find(url_)) {
      Response hit;
      hit.status = 200;
      hit.picture = std::move(cached);
      fromCache_ = true;
      finishSoon(Outcome::Success, std::move(hit));
      return;
    }
  }
  startAttempt();
}

void Request::startAttempt() {
  ++attemptsStarted_;
  attempt_.renew();
  // The timer and the transfer share this watch, so the next renewal silences both.
  auto watch = attempt_.watch();
  auto& engine = client_->engine();
  timer_ = engine.after(core::ClockKind::Real, timeout_, watch, [this] { timedOut(); });
  transfer_ = client_->transport().start(fetch(), watch,
                                         [this](Response response) { attemptEnded(std::move(response)); });
}

void Request::timedOut() {
  // The timer has fired, so `attemptEnded` has none to cancel.
  timer_ = 0;
  client_->transport().cancel(transfer_);
  Response late;
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%g", timeout_);
  late.failure = std::string("no answer within ") + seconds + " s";
  attemptEnded(std::move(late));
}

void Request::attemptEnded(Response response) {
  if (timer_ != 0) client_->engine().cancelTimer(timer_);
  transfer_ = 0;
  timer_ = 0;
  attempt_.renew();  // whatever else this attempt had pending is dropped
  Outcome outcome = classify(kind_, response);
  // Whatever the failure, a 404 included, it is tried again while attempts remain.
  if (outcome != Outcome::Success && attemptsStarted_ < attemptLimit_) {
    retrying_ = true;
    // Kept in `timer_`, so `abort` can cancel the pause like a timeout.
    timer_ = client_->engine().after(core::ClockKind::Real, kRetryPause, attempt_.watch(), [this] {
      timer_ = 0;
      retrying_ = false;
      startAttempt();
    });
    return;
  }
  finish(outcome, std::move(response));
}

// Posts the result, so a caller can still set `onComplete` after the launch returns.
void Request::finishSoon(Outcome outcome, Response response) {
  attempt_.renew();
  client_->engine().post(attempt_.watch(), [this, outcome, response]() mutable {
    finish(outcome, std::move(response));
  });
}

void Request::finish(Outcome outcome, Response response) {
  // `detach` drops the client's reference, which may be the last one.
  auto self = shared_from_this();
  attempt_.cut();
  outcome_ = outcome;
  status_ = response.status;
  error_ = describe(outcome, response);
  body_ = std::move(response.body);
  picture_ = outcome == Outcome::Success ? std::move(response.picture) : nullptr;
  // A hit is not stored again, so it keeps its age in the cache.
  if (outcome == Outcome::Success && useCache_ && !fromCache_) client_->cache().put(url_, picture_);
  if (outcome != Outcome::Success) {
    core::logWarning("HTTP || " + std::string(outcomeName(outcome)) + " || " + url_ + " || " + error_);
  }
  detach();
  complete();
  // Taken out of the member first, so the callback may set or clear `onComplete` while it runs.
  if (auto callback = std::move(onComplete)) {
    onComplete = nullptr;
    callback(*this);
  }
}

// Ends the request without an outcome or a callback; a second call does nothing.
void Request::abort() {
  if (done() || aborted_) return;
  auto self = shared_from_this();
  aborted_ = true;
  retrying_ = false;
  attempt_.cut();
  onComplete = nullptr;
  if (client_) {
    if (transfer_ != 0) client_->transport().cancel(transfer_);
    if (timer_ != 0) client_->engine().cancelTimer(timer_);
  }
  transfer_ = 0;
  timer_ = 0;
  detach();
}

void Request::detach() {
  // Cleared before the call, so a repeated detach is harmless.
  if (Client* client = std::exchange(client_, nullptr)) client->forget(this);
}

}  // namespace tolvi::http
