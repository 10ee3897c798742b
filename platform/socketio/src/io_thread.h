#pragma once
// The one I/O thread of every Socket.IO manager of the process. It starts with the first manager
// and runs until the process exits (managers are gone by then); destroying a manager never waits
// for it. At the exit the links still closing finish first, for at most kExitWait: a request
// queued right before the last close is written, not dropped with the thread. When a burst of work ends while an acknowledgement is awaited, it keeps polling (for as
// long as work keeps coming, with gaps under 100 us) before it sleeps, so that the answer and the
// next request are picked up without a thread wake-up; otherwise it sleeps at once, which costs
// the least CPU.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

namespace tolvi::socketio {

class IoThread {
 public:
  static IoThread& instance();
  // OpenSSL is loaded and set up only when a TLS connection needs it (it costs megabytes of
  // memory); false, with the reason, when it cannot be loaded.
  static bool useTls(std::string* error);

  boost::asio::io_context& context() { return context_; }
  // Main loop: an acknowledgement is now awaited (+1) or no longer (-1).
  void awaitAnswers(int delta) { awaited_ += delta; }
  bool answersAwaited() const { return awaited_.load(std::memory_order_relaxed) > 0; }

  IoThread(const IoThread&) = delete;
  IoThread& operator=(const IoThread&) = delete;

  static constexpr std::chrono::microseconds kSpin{100};
  // Longer than a WebSocket's close wait (kCloseWait), so that a close that gets no answer ends
  // on its own timer.
  static constexpr std::chrono::milliseconds kExitWait{1500};

 private:
  IoThread();
  ~IoThread();
  static void teardown();
  void run();
  void runHandlers();

  std::atomic<int> awaited_{0};
  std::mutex doneMutex_;
  std::condition_variable doneChanged_;
  bool done_ = false;  // the thread ran out of work
  boost::asio::io_context context_{1};
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
  std::thread thread_;
};

}  // namespace tolvi::socketio
