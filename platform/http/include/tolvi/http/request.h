#pragma once
// One GET: a text/bytes download, a picture download or a reachability probe. Made by the client
// (client.h, where the rules of the layer are written), finished on the main loop. Routines wait
// for it with `co_await wait::op(request)`; others set `onComplete` or poll `done()`.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tolvi/core/async_op.h"
#include "tolvi/core/lifeline.h"
#include "tolvi/core/timers.h"
#include "tolvi/http/outcome.h"
#include "tolvi/http/transport.h"
#include "tolvi/image/image.h"

namespace tolvi::http {

class Client;

enum class Kind { Get, Picture, Probe };

inline constexpr double kDefaultTimeout = 20;     // seconds, for callers that name none
inline constexpr double kRetryPause = 0.5;        // real-time seconds between two attempts

struct Options {
  double timeout = kDefaultTimeout;  // seconds; <= 0 means the default
  int attempts = 1;
  bool useCache = true;              // pictures only: answer from and fill the download cache
};

class Request : public core::AsyncOp, public std::enable_shared_from_this<Request> {
 public:
  Request(Client& client, Kind kind, std::string url, Options options);
  ~Request() override;
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

  const std::string& url() const { return url_; }
  Kind kind() const { return kind_; }
  double timeout() const { return timeout_; }

  // How many attempts in all (at least 1). May be changed until the last attempt has failed;
  // probes always make one.
  Request& attempts(int n);
  int attemptLimit() const { return attemptLimit_; }
  int attemptsStarted() const { return attemptsStarted_; }
  // True during the pause between a failed attempt and the next.
  bool retrying() const { return retrying_; }

  Outcome outcome() const { return outcome_; }
  bool succeeded() const { return outcome_ == Outcome::Success; }
  int status() const { return status_; }
  const std::vector<std::uint8_t>& body() const { return body_; }
  std::string text() const { return std::string(body_.begin(), body_.end()); }
  // The decoded picture of a successful picture download, else null.
  std::shared_ptr<const image::Image> picture() const { return picture_; }
  // Why it failed, for the log; empty on success.
  const std::string& error() const { return error_; }
  bool fromCache() const { return fromCache_; }

  bool aborted() const { return aborted_; }
  bool pending() const { return !done() && !aborted_; }
  // Stops the request for good: it never completes, `onComplete` never runs, `done()` stays false.
  // Finished or already aborted requests ignore it.
  void abort();

  // Runs once on the main loop when the request finishes (after the op completes).
  std::function<void(Request&)> onComplete;

 private:
  friend class Client;
  void begin();
  void startAttempt();
  void attemptEnded(Response response);
  void timedOut();
  void finish(Outcome outcome, Response response);
  void finishSoon(Outcome outcome, Response response);
  void detach();
  Fetch fetch() const;

  Client* client_;
  Kind kind_;
  std::string url_;
  double timeout_;
  bool useCache_;
  int attemptLimit_ = 1;
  int attemptsStarted_ = 0;
  Transport::Id transfer_ = 0;
  core::Timers::Id timer_ = 0;
  core::Lifeline attempt_;  // renewed per attempt: late answers of an ended attempt are dropped

  Outcome outcome_ = Outcome::Pending;
  int status_ = 0;
  std::vector<std::uint8_t> body_;
  std::shared_ptr<const image::Image> picture_;
  std::string error_;
  bool fromCache_ = false;
  bool aborted_ = false;
  bool retrying_ = false;
};

// The outcome a finished attempt's answer falls into (the same for every transport).
Outcome classify(Kind kind, const Response& response);

}  // namespace tolvi::http
