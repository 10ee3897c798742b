#pragma once
// The one I/O thread of every Socket.IO manager of the process. It starts with the first manager
// and runs until the process exits (managers are gone by then); destroying a manager never waits
// for it. After each burst of work it keeps polling for a short while before it sleeps, so that
// the answer that usually follows a request is picked up without a thread wake-up.

#include <chrono>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

namespace tolvi::socketio {

class IoThread {
 public:
  static IoThread& instance();
  // OpenSSL is set up only when a TLS connection needs it (it costs megabytes of memory).
  static void useTls();

  boost::asio::io_context& context() { return context_; }

  IoThread(const IoThread&) = delete;
  IoThread& operator=(const IoThread&) = delete;

  static constexpr std::chrono::microseconds kSpin{100};

 private:
  IoThread();
  ~IoThread();
  static void teardown();
  void run();

  boost::asio::io_context context_{1};
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
  std::thread thread_;
};

}  // namespace tolvi::socketio
