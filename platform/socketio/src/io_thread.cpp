#include "io_thread.h"

#include <exception>
#include <string>

#include <openssl/ssl.h>

#include "tolvi/core/log.h"

namespace tolvi::socketio {

IoThread& IoThread::instance() {
  static IoThread thread;
  return thread;
}

IoThread::IoThread() : work_(context_.get_executor()) {
  // OpenSSL registers its exit-time cleanup now, before this object's destructor is registered,
  // so TLS streams still pending at exit are freed while OpenSSL is still up.
  OPENSSL_init_ssl(0, nullptr);
  thread_ = std::thread([this] {
    while (true) {
      try {
        context_.run();
        return;
      } catch (const std::exception& e) {
        core::logException(std::string("Socket.IO || I/O handler failed: ") + e.what());
      }
    }
  });
}

IoThread::~IoThread() {
  work_.reset();
  context_.stop();
  if (thread_.joinable()) thread_.join();
}

}  // namespace tolvi::socketio
