/*
 * Collects log messages for a test through a subscription that lasts as long as the object. The
 * callback may run on whichever thread logs, so it appends under the mutex that the queries also
 * take, and those hand back copies or totals rather than references into the list.
 */
#include "tolvi/testkit/log_capture.h"

namespace tolvi::testkit {

LogCapture::LogCapture() {
  id_ = core::Log::subscribeAnyThread([this](const core::LogMessage& m) {
    std::lock_guard lock(mutex_);
    messages_.push_back(m);
  });
}

LogCapture::~LogCapture() { core::Log::unsubscribe(id_); }

std::vector<core::LogMessage> LogCapture::messages() const {
  std::lock_guard lock(mutex_);
  return messages_;
}

std::vector<std::string> LogCapture::texts() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const auto& m : messages_) out.push_back(m.text);
  return out;
}

// Counts messages, not occurrences: a text holding the fragment twice adds one.
std::size_t LogCapture::count(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (const auto& m : messages_) n += m.text.find(fragment) != std::string::npos ? 1 : 0;
  return n;
}

std::size_t LogCapture::count(core::LogLevel level) const {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (const auto& m : messages_) n += m.level == level ? 1 : 0;
  return n;
}

bool LogCapture::clean(std::string_view secret) const {
  std::lock_guard lock(mutex_);
  for (const auto& m : messages_) {
    // The stack is searched too, so a secret that shows only there also gives false.
    if (m.text.find(secret) != std::string::npos || m.stack.find(secret) != std::string::npos) return false;
  }
  return true;
}

void LogCapture::clear() {
  std::lock_guard lock(mutex_);
  messages_.clear();
}

}  // namespace tolvi::testkit
