// libcurl on one worker thread with a multi handle. The main loop hands over starts and cancels
// through a locked inbox and wakes the worker; finished transfers are posted back with the
// watch of their attempt, so an abort or a timeout on the main loop drops a late answer.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "curl_library.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/http/settings.h"
#include "tolvi/http/transport.h"

namespace tolvi::http {

namespace {

// Five redirects are followed; a sixth ends the transfer with an error while the status stays that
// of the last redirect, such as 302.
constexpr long kMaxRedirects = 5;

// Rounds up and never gives less than 1, because libcurl reads 0 as "no limit" or "the default":
// 0.0015 s becomes 2 ms, and 0 s becomes 1 ms.
long millis(double seconds) { return static_cast<long>(std::ceil(std::max(seconds, 0.001) * 1000)); }

// One fetch from the inbox to its answer. libcurl keeps pointers to this object and to its `error`
// buffer, so it stays at one heap address and only its `unique_ptr` moves.
struct Transfer {
  const CurlLibrary* curl = nullptr;
  Transport::Id id = 0;
  Fetch fetch;
  core::LifelineWatch watch;
  Transport::Done done;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  Response response;
  char error[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // The handle goes before the header list, which it refers to until then. Both are null for a
    // transfer that was never configured.
    if (easy) curl->easyCleanup(easy);
    if (headers) curl->slistFreeAll(headers);
  }
};

// Called by libcurl on the worker, once per piece of the body. A probe reports the piece as taken
// without storing it, so the transfer goes on to its normal end.
std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::size_t length = size * count;
  if (!t->fetch.keepBody) return length;
  // Checked before the piece is stored, so the body never grows past the cap; a body of exactly
  // `maxBodyBytes` still fits.
  if (t->response.body.size() + length > t->fetch.maxBodyBytes) {
    t->response.overSizeCap = true;
    return 0;  // anything but `length` stops the transfer
  }
  t->response.body.insert(t->response.body.end(), data, data + length);
  return length;
}

class CurlTransport final : public Transport {
 public:
  CurlTransport(core::Engine& engine, const CurlLibrary& curl) : engine_(engine), curl_(curl) {
    multi_ = curl_.multiInit();
    curl_.multiSetopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS,
                      static_cast<long>(processSettings().maxConnectionsPerHost));
    // Started last, since the worker uses `multi_` from its first pass.
    worker_ = std::thread([this] { run(); });
  }

  // The order matters: the flag is set under the lock, the wakeup ends a poll that could otherwise
  // last a second, and the multi handle is freed only after the join, when the worker can no
  // longer use it.
  ~CurlTransport() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    curl_.multiWakeup(multi_);
    worker_.join();
    curl_.multiCleanup(multi_);
  }

  // Only queues the transfer: its easy handle is created on the worker, which alone adds, removes
  // and drives handles.
  Id start(Fetch fetch, core::LifelineWatch watch, Done done) override {
    auto t = std::make_unique<Transfer>();
    t->curl = &curl_;
    t->id = nextId_++;
    t->fetch = std::move(fetch);
    t->watch = std::move(watch);
    t->done = std::move(done);
    Id id = t->id;
    {
      std::lock_guard lock(mutex_);
      starting_.push_back(std::move(t));
    }
    // The wakeup is the one multi call that libcurl allows from another thread while the worker
    // polls.
    curl_.multiWakeup(multi_);
    return id;
  }

  // Queued like a start. An answer already posted to the main loop is out of reach here; the watch
  // of the attempt stops that one.
  void cancel(Id id) override {
    {
      std::lock_guard lock(mutex_);
      cancelling_.push_back(id);
    }
    curl_.multiWakeup(multi_);
  }

 private:
  // Runs on the worker, before the handle joins the multi handle.
  void configure(Transfer& t) {
    const Settings& settings = processSettings();
    CURL* e = t.easy = curl_.easyInit();
    curl_.easySetopt(e, CURLOPT_URL, t.fetch.url.c_str());
    curl_.easySetopt(e, CURLOPT_HTTPGET, 1L);
    curl_.easySetopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_.easySetopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_.easySetopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_.easySetopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_.easySetopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_.easySetopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its timeouts, which does not go with several threads.
    curl_.easySetopt(e, CURLOPT_NOSIGNAL, 1L);
    // The smaller limit wins, for the whole transfer here and for the connection phase below.
    curl_.easySetopt(e, CURLOPT_TIMEOUT_MS, millis(std::min(t.fetch.timeout, settings.requestTimeout)));
    curl_.easySetopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                     millis(std::min(t.fetch.timeout, settings.connectTimeout)));
    curl_.easySetopt(e, CURLOPT_ERRORBUFFER, t.error);
    curl_.easySetopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_.easySetopt(e, CURLOPT_WRITEDATA, &t);
    // These pointers lead back into `t`, which therefore has to outlive the handle.
    curl_.easySetopt(e, CURLOPT_PRIVATE, &t);
    // Refuses a body whose announced length is over the cap before it is read; `onBody` catches
    // those that announce none. Probes drop the body and need no cap.
    if (t.fetch.keepBody) {
      curl_.easySetopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.fetch.maxBodyBytes));
    }
    // Closes the connection after use, takes no old one from the pool, and tells the server so as
    // well.
    if (!settings.keepAlive) {
      curl_.easySetopt(e, CURLOPT_FORBID_REUSE, 1L);
      curl_.easySetopt(e, CURLOPT_FRESH_CONNECT, 1L);
      t.headers = curl_.slistAppend(t.headers, "Connection: close");
    }
    if (!settings.httpCache) {
      t.headers = curl_.slistAppend(t.headers, "Cache-Control: no-cache");
      t.headers = curl_.slistAppend(t.headers, "Pragma: no-cache");
    }
    if (!settings.userAgent.empty()) curl_.easySetopt(e, CURLOPT_USERAGENT, settings.userAgent.c_str());
    // Cookies stay off: the cookie engine is never enabled (no COOKIEFILE or COOKIEJAR).
    curl_.easySetopt(e, CURLOPT_HTTPHEADER, t.headers);
  }

  // Turns an ended transfer into a `Response` on the worker and posts it. A handle that is no
  // longer in `active_` is ignored.
  void finish(CURL* easy, CURLcode code) {
    auto it = active_.find(easy);
    if (it == active_.end()) return;
    // Ownership moves to this function, so the handle stays valid for the calls below and is freed
    // on return.
    std::unique_ptr<Transfer> t = std::move(it->second);
    active_.erase(it);
    // A handle has to leave the multi handle before it is cleaned up.
    curl_.multiRemoveHandle(multi_, easy);
    // Stays 0 when the server sent no status.
    long status = 0;
    curl_.easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    t->response.status = static_cast<int>(status);
    // Hitting the cap is not a connection failure, whether libcurl saw the length beforehand or
    // `onBody` stopped the transfer, which shows as a write error. `failure` stays empty, so
    // `classify` can tell the two apart.
    if (code == CURLE_FILESIZE_EXCEEDED) {
      t->response.overSizeCap = true;
    } else if (code != CURLE_OK && !(code == CURLE_WRITE_ERROR && t->response.overSizeCap)) {
      t->response.failure = curl_.easyStrerror(code);
      if (t->error[0] != '\0') t->response.failure += std::string(": ") + t->error;
    }
    // Part of a body is of no use to the layers above.
    if (t->response.overSizeCap) t->response.body.clear();
    // Decoding here keeps its cost off the main loop.
    decodePictureBody(t->fetch, t->response);
    // Runs `done` on the main loop if the watch is still alive then. The lambda is mutable so that
    // the response can be moved on instead of copied.
    engine_.post(t->watch, [done = std::move(t->done), response = std::move(t->response)]() mutable {
      done(std::move(response));
    });
  }

  // Searches by id, as the map is keyed by handle. Erasing the entry destroys `done` uncalled; an
  // id that has already finished finds nothing.
  void drop(Id id) {
    auto it = std::find_if(active_.begin(), active_.end(), [id](const auto& a) { return a.second->id == id; });
    if (it == active_.end()) return;
    curl_.multiRemoveHandle(multi_, it->first);
    active_.erase(it);
  }

  // One pass takes the inbox, starts and drops transfers, lets libcurl work, collects what ended,
  // then sleeps.
  void run() {
    while (true) {
      std::vector<std::unique_ptr<Transfer>> starting;
      std::vector<Id> cancelling;
      {
        std::lock_guard lock(mutex_);
        if (stopping_) break;
        // Swapping empties the inbox in a moment, so the main loop never waits for the lock while
        // libcurl works.
        starting.swap(starting_);
        cancelling.swap(cancelling_);
      }
      for (auto& t : starting) {
        configure(*t);
        // Read before `t` is moved into the map, since it is needed after that.
        CURL* easy = t->easy;
        active_.emplace(easy, std::move(t));
        curl_.multiAddHandle(multi_, easy);
      }
      // After the starts, so a fetch started and cancelled between two passes is found. The other
      // way round, the cancel would miss it and the transfer would run on.
      for (Id id : cancelling) drop(id);
      int running = 0;
      curl_.multiPerform(multi_, &running);
      int left = 0;
      while (CURLMsg* msg = curl_.multiInfoRead(multi_, &left)) {
        // `finish` removes the handle, which invalidates `msg`; both values are passed as copies,
        // so nothing reads it afterwards.
        if (msg->msg == CURLMSG_DONE) finish(msg->easy_handle, msg->data.result);
      }
      // Sleeps until a socket is ready, a wakeup comes or 1000 ms pass. A wakeup sent before the
      // poll begins ends it at once, so work queued since the swap does not wait.
      curl_.multiPoll(multi_, nullptr, 0, 1000, nullptr);
    }
    // Transfers still running at shutdown are dropped without an answer.
    for (auto& [easy, t] : active_) curl_.multiRemoveHandle(multi_, easy);
    active_.clear();
  }

  core::Engine& engine_;
  const CurlLibrary& curl_;
  CURLM* multi_ = nullptr;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Transfer>> starting_;
  std::vector<Id> cancelling_;
  bool stopping_ = false;
  std::map<CURL*, std::unique_ptr<Transfer>> active_;  // worker thread only
  // Starts at 1, which leaves 0 free for `Request` to mean "no transfer".
  std::atomic<Id> nextId_{1};
  std::thread worker_;
};

// Without libcurl every fetch fails at once, as a connection that could not be made.
class NoTransport final : public Transport {
 public:
  // Logged once here rather than at each fetch.
  NoTransport(core::Engine& engine, std::string why) : engine_(engine), failure_("libcurl could not be loaded: " + why) {
    core::logError("Http || " + failure_);
  }
  Id start(Fetch, core::LifelineWatch watch, Done done) override {
    Response response;
    response.failure = failure_;
    // Posted rather than called, so `done` does not run before the caller has stored the id that
    // `start` returns.
    engine_.post(std::move(watch), [done = std::move(done), response = std::move(response)]() mutable {
      done(std::move(response));
    });
    return nextId_++;
  }
  void cancel(Id) override {}

 private:
  core::Engine& engine_;
  std::string failure_;
  Id nextId_ = 1;
};

}  // namespace

std::unique_ptr<Transport> makeCurlTransport(core::Engine& engine, const CurlLibrary* curl, const std::string& why) {
  if (curl == nullptr) return std::make_unique<NoTransport>(engine, why);
  return std::make_unique<CurlTransport>(engine, *curl);
}

std::unique_ptr<Transport> makeCurlTransport(core::Engine& engine) {
  std::string why;
  const CurlLibrary* curl = curlLibrary(why);
  return makeCurlTransport(engine, curl, why);
}

}  // namespace tolvi::http
