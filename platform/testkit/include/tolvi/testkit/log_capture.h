#pragma once
// Captures every log message (any thread) for the lifetime of the object.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "tolvi/core/log.h"

namespace tolvi::testkit {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<core::LogMessage> messages() const;
  std::vector<std::string> texts() const;
  // Messages whose text contains `fragment`.
  std::size_t count(std::string_view fragment) const;
  std::size_t count(core::LogLevel level) const;
  bool contains(std::string_view fragment) const { return count(fragment) > 0; }
  // True when no captured text or stack contains `secret`.
  bool clean(std::string_view secret) const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<core::LogMessage> messages_;
  core::LogSubscription id_;
};

}  // namespace tolvi::testkit
