// libcurl on one worker thread with a multi handle. The main loop hands over starts and cancels
// through a locked inbox and wakes the worker; finished transfers are posted back with the
// watch of their attempt, so an abort or a timeout on the main loop drops a late answer.

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "tolvi/core/engine.h"
#include "tolvi/core/log.h"
#include "tolvi/http/settings.h"
#include "tolvi/http/transport.h"

namespace tolvi::http {

namespace {

constexpr long kMaxRedirects = 5;

void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long millis(double seconds) { return static_cast<long>(std::ceil(std::max(seconds, 0.001) * 1000)); }

struct Transfer {
  Transport::Id id = 0;
  Fetch fetch;
  core::LifelineWatch watch;
  Transport::Done done;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  Response response;
  char error[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::size_t length = size * count;
  if (!t->fetch.keepBody) return length;
  if (t->response.body.size() + length > t->fetch.maxBodyBytes) {
    t->response.overSizeCap = true;
    return 0;  // anything but `length` stops the transfer
  }
  t->response.body.insert(t->response.body.end(), data, data + length);
  return length;
}

class CurlTransport final : public Transport {
 public:
  explicit CurlTransport(core::Engine& engine) : engine_(engine) {
    globalInit();
    multi_ = curl_multi_init();
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS,
                      static_cast<long>(processSettings().maxConnectionsPerHost));
    worker_ = std::thread([this] { run(); });
  }

  ~CurlTransport() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    worker_.join();
    curl_multi_cleanup(multi_);
  }

  Id start(Fetch fetch, core::LifelineWatch watch, Done done) override {
    auto t = std::make_unique<Transfer>();
    t->id = nextId_++;
    t->fetch = std::move(fetch);
    t->watch = std::move(watch);
    t->done = std::move(done);
    Id id = t->id;
    {
      std::lock_guard lock(mutex_);
      starting_.push_back(std::move(t));
    }
    curl_multi_wakeup(multi_);
    return id;
  }

  void cancel(Id id) override {
    {
      std::lock_guard lock(mutex_);
      cancelling_.push_back(id);
    }
    curl_multi_wakeup(multi_);
  }

 private:
  void configure(Transfer& t) {
    const Settings& settings = processSettings();
    CURL* e = t.easy = curl_easy_init();
    curl_easy_setopt(e, CURLOPT_URL, t.fetch.url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, millis(std::min(t.fetch.timeout, settings.requestTimeout)));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                     millis(std::min(t.fetch.timeout, settings.connectTimeout)));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    if (t.fetch.keepBody) {
      curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.fetch.maxBodyBytes));
    }
    if (!settings.keepAlive) {
      curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
      curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
      t.headers = curl_slist_append(t.headers, "Connection: close");
    }
    if (!settings.httpCache) {
      t.headers = curl_slist_append(t.headers, "Cache-Control: no-cache");
      t.headers = curl_slist_append(t.headers, "Pragma: no-cache");
    }
    if (!settings.userAgent.empty()) curl_easy_setopt(e, CURLOPT_USERAGENT, settings.userAgent.c_str());
    // Cookies stay off: the cookie engine is never enabled (no COOKIEFILE or COOKIEJAR).
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
  }

  void finish(CURL* easy, CURLcode code) {
    auto it = active_.find(easy);
    if (it == active_.end()) return;
    std::unique_ptr<Transfer> t = std::move(it->second);
    active_.erase(it);
    curl_multi_remove_handle(multi_, easy);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    t->response.status = static_cast<int>(status);
    if (code == CURLE_FILESIZE_EXCEEDED) {
      t->response.overSizeCap = true;
    } else if (code != CURLE_OK && !(code == CURLE_WRITE_ERROR && t->response.overSizeCap)) {
      t->response.failure = curl_easy_strerror(code);
      if (t->error[0] != '\0') t->response.failure += std::string(": ") + t->error;
    }
    if (t->response.overSizeCap) t->response.body.clear();
    decodePictureBody(t->fetch, t->response);
    engine_.post(t->watch, [done = std::move(t->done), response = std::move(t->response)]() mutable {
      done(std::move(response));
    });
  }

  void drop(Id id) {
    auto it = std::find_if(active_.begin(), active_.end(), [id](const auto& a) { return a.second->id == id; });
    if (it == active_.end()) return;
    curl_multi_remove_handle(multi_, it->first);
    active_.erase(it);
  }

  void run() {
    while (true) {
      std::vector<std::unique_ptr<Transfer>> starting;
      std::vector<Id> cancelling;
      {
        std::lock_guard lock(mutex_);
        if (stopping_) break;
        starting.swap(starting_);
        cancelling.swap(cancelling_);
      }
      for (auto& t : starting) {
        configure(*t);
        CURL* easy = t->easy;
        active_.emplace(easy, std::move(t));
        curl_multi_add_handle(multi_, easy);
      }
      for (Id id : cancelling) drop(id);
      int running = 0;
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg == CURLMSG_DONE) finish(msg->easy_handle, msg->data.result);
      }
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    for (auto& [easy, t] : active_) curl_multi_remove_handle(multi_, easy);
    active_.clear();
  }

  core::Engine& engine_;
  CURLM* multi_ = nullptr;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Transfer>> starting_;
  std::vector<Id> cancelling_;
  bool stopping_ = false;
  std::map<CURL*, std::unique_ptr<Transfer>> active_;  // worker thread only
  std::atomic<Id> nextId_{1};
  std::thread worker_;
};

}  // namespace

std::unique_ptr<Transport> makeCurlTransport(core::Engine& engine) {
  return std::make_unique<CurlTransport>(engine);
}

}  // namespace tolvi::http
