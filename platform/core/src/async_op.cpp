/*
 * Holds callbacks until the operation completes, then runs each once; done_ is set first, so later
 * callbacks run immediately.
 */
#include "tolvi/core/async_op.h"

namespace tolvi::core {

void AsyncOp::complete() {
  if (done_) return;
  done_ = true;
  auto callbacks = std::move(callbacks_);
  for (auto& cb : callbacks) cb();
}

void AsyncOp::whenDone(std::function<void()> callback) {
  if (done_) {
    callback();
  } else {
    callbacks_.push_back(std::move(callback));
  }
}

}  // namespace tolvi::core
