#include "io_thread.h"

#include <atomic>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <string>

#include <openssl/ssl.h>

#include "openssl_library.h"
#include "tolvi/core/log.h"

namespace tolvi::socketio {
namespace {
std::atomic<IoThread*> live{nullptr};
}

IoThread& IoThread::instance() {
  static IoThread* thread = [] {
    auto* made = new IoThread();
    live = made;
    std::atexit(teardown);
    return made;
  }();
  return *thread;
}

bool IoThread::useTls(std::string* error) {
  if (!openssl::load(error)) return false;
  static std::once_flag once;
  std::call_once(once, [] {
    OPENSSL_init_ssl(0, nullptr);
    // Exit handlers run in reverse order: registered after OpenSSL's, this one stops the thread
    // (and frees pending TLS streams) while OpenSSL is still up.
    std::atexit(teardown);
  });
  return true;
}

void IoThread::teardown() { delete live.exchange(nullptr); }

IoThread::IoThread() : work_(context_.get_executor()) {
  thread_ = std::thread([this] { run(); });
}

IoThread::~IoThread() {
  // Without the guard the thread ends once the closing links are done.
  work_.reset();
  {
    std::unique_lock lock(doneMutex_);
    doneChanged_.wait_for(lock, kExitWait, [this] { return done_; });
  }
  context_.stop();
  if (thread_.joinable()) thread_.join();
}

void IoThread::run() {
  runHandlers();
  {
    std::lock_guard lock(doneMutex_);
    done_ = true;
  }
  doneChanged_.notify_all();
}

void IoThread::runHandlers() {
  while (!context_.stopped()) {
    try {
      if (context_.run_one() == 0) return;
      if (awaited_ == 0) continue;
      auto until = std::chrono::steady_clock::now() + kSpin;
      while (std::chrono::steady_clock::now() < until && !context_.stopped()) {
        if (context_.poll() > 0) until = std::chrono::steady_clock::now() + kSpin;
      }
    } catch (const std::exception& e) {
      core::logException(std::string("Socket.IO || I/O handler failed: ") + e.what());
    }
  }
}

}  // namespace tolvi::socketio
