#pragma once
// Internal to the liveness pieces: their engine timers on the piece's clock, all owned by one
// lifeline, so ending a run (a stop or a restart) and the piece's destruction drop every pending
// timer at once. A run number tells a callback whether the run it belongs to is still the
// current one after a game callback (which may have stopped or restarted the piece).

#include <cstdint>
#include <functional>
#include <utility>

#include "tolvi/core/engine.h"
#include "tolvi/core/lifeline.h"

namespace tolvi::gamenet::detail {

class LivenessTimer {
 public:
  explicit LivenessTimer(core::Engine& engine) : engine_(engine) {}

  core::Engine& engine() const { return engine_; }

  // A new run: every pending timer of the old one is dropped.
  std::uint64_t begin() {
    life_.renew();
    running_ = true;
    return ++run_;
  }
  void end() {
    life_.renew();
    running_ = false;
    ++run_;
  }
  bool running() const { return running_; }
  bool current(std::uint64_t run) const { return running_ && run == run_; }

  // `fn` after `seconds` on `clock`, unless the run ended first. Zero or less: the next timer
  // phase.
  void after(core::ClockKind clock, double seconds, std::uint64_t run, std::function<void()> fn) {
    engine_.after(clock, seconds, life_.watch(), [this, run, fn = std::move(fn)] {
      if (current(run)) fn();
    });
  }

 private:
  core::Engine& engine_;
  core::Lifeline life_;
  std::uint64_t run_ = 0;
  bool running_ = false;
};

}  // namespace tolvi::gamenet::detail
