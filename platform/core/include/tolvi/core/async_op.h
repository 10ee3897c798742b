#pragma once
// An operation that completes later on the main loop (a scene load, a bundle release, an HTTP
// request). Routines and tasks can `co_await wait::op(op)`; others poll `done()`.

#include <functional>
#include <vector>

namespace tolvi::core {

class AsyncOp {
 public:
  virtual ~AsyncOp() = default;
  bool done() const { return done_; }
  float progress() const { return done_ ? 1.0f : progress_; }
  void setProgress(float p) { progress_ = p; }
  // Marks the operation done and runs the completion callbacks once (main thread).
  void complete();
  // Runs now when already done.
  void whenDone(std::function<void()> callback);

 private:
  bool done_ = false;
  float progress_ = 0;
  std::vector<std::function<void()>> callbacks_;
};

}  // namespace tolvi::core
