#pragma once
// The HTTP client: GET requests, picture downloads and reachability probes.
//
// Rules of the layer:
// - Threads: requests are made, aborted and finished on the main loop. Transfers run on the
//   transport's worker; the answer is posted to the main loop. A request never finishes inside the
//   call that made it: a cache hit or a refused URL also finishes in a later queue phase.
// - Timeouts: every request has one, the caller's or 20 s when the caller names none, never more
//   than the process settings' 120 s. It is counted on the engine's real clock (so tests step it);
//   the transport holds the same limit on the wall clock as a backstop. A timeout is a connection
//   error.
// - Attempts: `attempts(n)` makes up to n attempts; after a failed attempt (any outcome but
//   success) the next starts 0.5 s later on the real clock, never at once. Probes make one attempt.
//   A URL that is refused before any transfer (not http or https) is not tried again.
// - URLs: http and https only, also for redirects; at most 5 redirects, more is a connection error.
//   TLS peers and host names are always verified.
// - Bodies: at most 8 MiB (a larger body is a data-processing error); probes read and drop it.
// - Pictures: PNG or JPEG, at most 4096x4096, decoded to RGBA on the worker; a body that does not
//   decode or is over a cap is a data-processing error; an answer outside 2xx is an HTTP error
//   whatever its body.
// - Abort: an aborted request never finishes and its callbacks never run, whatever the worker has
//   done by then; destroying the client aborts every request in flight.
// - Download cache: picture downloads answer from the in-memory cache when their URL is in it and
//   fill it on success; plain GETs and probes never use it. `clearCache` empties it; there is no
//   on-disk cache.
// - Lifetime: the client keeps a request alive while it is in flight, so a caller may drop its
//   handle and keep only `onComplete`. The engine must outlive the client.
// - A request that fails logs one warning "HTTP || <outcome> || <url> || <why>" (the log redacts
//   token parameters).

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "tolvi/http/download_cache.h"
#include "tolvi/http/request.h"
#include "tolvi/http/settings.h"
#include "tolvi/http/transport.h"

namespace tolvi::core {
class Engine;
}

namespace tolvi::http {

class Client {
 public:
  // Without a transport the client runs libcurl on its own worker thread.
  explicit Client(core::Engine& engine, std::unique_ptr<Transport> transport = nullptr);
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // The most recently made client that is still alive (the one the shell owns), or null.
  static Client* current();

  std::shared_ptr<Request> get(std::string url, Options options = {});
  std::shared_ptr<Request> picture(std::string url, Options options = {});
  // A reachability probe: one GET, body dropped; the result is the outcome and the status.
  std::shared_ptr<Request> probe(std::string url, double timeout = kDefaultTimeout);

  void abortAll();
  void clearCache() { cache_.clear(); }
  DownloadCache& cache() { return cache_; }
  std::size_t inFlight() const { return inFlight_.size(); }

  core::Engine& engine() { return engine_; }
  // libcurl's transport is made at the first request: its set-up (TLS library, worker thread)
  // costs start-up time and memory a run without requests never needs.
  Transport& transport();

 private:
  friend class Request;
  std::shared_ptr<Request> launch(Kind kind, std::string url, Options options);
  void forget(const Request* request);

  core::Engine& engine_;
  std::unique_ptr<Transport> transport_;
  DownloadCache cache_;
  std::vector<std::shared_ptr<Request>> inFlight_;
};

}  // namespace tolvi::http
