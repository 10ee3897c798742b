/*
 * Holds at most one log subscription at a time; id 0 means there is none.
 */
#include "tolvi/core/log_listener.h"

namespace tolvi::core {

void LogListener::listen(LogSubscriber subscriber) {
  stop();
  id_ = Log::subscribeAnyThread(std::move(subscriber));
}

void LogListener::stop() {
  if (id_ == 0) return;
  Log::unsubscribe(id_);
  id_ = 0;
}

}  // namespace tolvi::core
