#pragma once
// The one I/O thread of every Socket.IO manager of the process. It starts with the first manager
// and runs until the process ends; destroying a manager never waits for it.

#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

namespace tolvi::socketio {

class IoThread {
 public:
  static IoThread& instance();
  boost::asio::io_context& context() { return context_; }
  bool onThread() const { return std::this_thread::get_id() == thread_.get_id(); }

  ~IoThread();
  IoThread(const IoThread&) = delete;
  IoThread& operator=(const IoThread&) = delete;

 private:
  IoThread();
  boost::asio::io_context context_{1};
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
  std::thread thread_;
};

}  // namespace tolvi::socketio
