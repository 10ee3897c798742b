#pragma once
// An any-thread subscription to the log stream that ends when it is stopped or destroyed, and
// the two shapes every log saver is configured with: how one message becomes text, and the clock
// that stamps it.
//
// Rules:
// - `listen` replaces an earlier subscription of the same listener.
// - `stop` (and the destructor) returns only after the calls in flight have returned (log.h), so
//   nothing the subscriber captured is used afterwards. A subscriber must not stop its own
//   listener.

#include <functional>
#include <string>

#include "tolvi/core/format.h"
#include "tolvi/core/log.h"

namespace tolvi::core {

// The text a saver writes for one message stamped `at`. Called on the writing thread.
using LogFormat = std::function<std::string(const LogMessage& message, const DateTime& at)>;
// The local time a message is stamped with (tests give a fixed one). Called on the writing thread.
using LogClock = std::function<DateTime()>;

class LogListener {
 public:
  LogListener() = default;
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener() { stop(); }

  bool listening() const { return id_ != 0; }
  void listen(LogSubscriber subscriber);
  void stop();

 private:
  LogSubscription id_ = 0;
};

}  // namespace tolvi::core
