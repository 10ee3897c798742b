#pragma once
// The log-message stream: one choke point for every line the program writes.
//
// Rules (relied on by the log savers and by every game):
// - `Log::write` may be called from any thread.
// - Before any sink or subscriber sees a message it is redacted (see redaction.h): values of JSON
//   members and query parameters named token/accessToken/acessToken/authToken (any letter case)
//   and every registered secret become "***". Platform layers never log handshake auth, sign-up
//   bodies or the host configuration text on top of that.
// - Main-loop subscribers are called on the main thread: a message written on the main thread is
//   delivered synchronously inside `write`; messages of other threads are queued and delivered by
//   `deliverPending()` (the engine calls it in the queue phase of every frame), in per-thread order.
// - Any-thread subscribers are called synchronously on the writing thread, possibly concurrently;
//   a subscriber serialises its own appends. `unsubscribe` blocks until calls in flight return, so
//   a destroyed subscriber is never called. A subscriber must not unsubscribe itself.
// - A message written inside a subscriber goes only to the stderr sink (no recursion).
// - The stderr sink prints messages at or above its level; TOLVI_LOG_STDERR=log|warning|error|off
//   sets it at start.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace tolvi::core {

enum class LogLevel { Log, Warning, Error, Assert, Exception };

std::string_view logLevelName(LogLevel level);

struct LogMessage {
  std::string text;
  std::string stack;
  LogLevel level = LogLevel::Log;
};

using LogSubscriber = std::function<void(const LogMessage&)>;
using LogSubscription = std::uint64_t;

class Log {
 public:
  static void write(LogLevel level, std::string_view text, std::string_view stack = {});

  static LogSubscription subscribeMainLoop(LogSubscriber subscriber);
  static LogSubscription subscribeAnyThread(LogSubscriber subscriber);
  static void unsubscribe(LogSubscription id);

  // The thread that counts as the main loop (the engine sets it to its own thread).
  static void setMainThread(std::thread::id id);
  static bool onMainThread();
  // Delivers messages of other threads to main-loop subscribers. Main thread only.
  static void deliverPending();

  // Any occurrence of a registered secret (at least 4 characters) is replaced by "***".
  static void addSecret(std::string_view secret);
  static void clearSecrets();

  // Messages below this level are not printed on stderr; std::nullopt-like "off" is Exception+1.
  static void setStderrLevel(int level);
  static int stderrLevel();

  // Applies the same redaction the stream applies; for callers that store text elsewhere.
  static std::string redact(std::string_view text);
};

// Short forms used everywhere.
inline void logInfo(std::string_view text) { Log::write(LogLevel::Log, text); }
inline void logWarning(std::string_view text) { Log::write(LogLevel::Warning, text); }
inline void logError(std::string_view text) { Log::write(LogLevel::Error, text); }
inline void logException(std::string_view text, std::string_view stack = {}) {
  Log::write(LogLevel::Exception, text, stack);
}

}  // namespace tolvi::core
