#include "tolvi/testkit/frames.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace tolvi::testkit {

namespace {

// A frame steps the client's clocks by dt in a small part of dt's wall time, while a scripted
// server answers on the wall clock: unpaced, a loaded machine's server answers seconds of the
// client's time late and the client's own timers (heartbeat replies, acknowledgements, response
// watchdogs) fire first. So while nothing has come in, the client's time may run at most this
// many times as fast as the wall clock, after a first stretch that runs free.
// TOLVI_TEST_PACE overrides the factor (0 turns pacing off).
double paceFactor() {
  static const double factor = [] {
    const char* set = std::getenv("TOLVI_TEST_PACE");
    return set != nullptr ? std::atof(set) : 8.0;
  }();
  return factor;
}
constexpr double kFreeStretch = 0.25;  // seconds of the client's time
constexpr auto kIdleWait = std::chrono::microseconds(500);
constexpr auto kLongestWait = std::chrono::milliseconds(20);

}  // namespace

void runFor(core::Engine& engine, double seconds, double dt) {
  double elapsed = 0;
  while (elapsed + 1e-9 < seconds) {
    double step = std::min(dt, seconds - elapsed);
    engine.stepFrame(step);
    elapsed += step;
  }
}

bool runUntil(core::Engine& engine, const std::function<bool()>& done,
              std::chrono::milliseconds limit, double dt) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto deadline = start + limit;
  const double pace = paceFactor();
  double stepped = 0;
  while (!done()) {
    if (Clock::now() > deadline) return false;
    engine.stepFrame(dt);
    stepped += dt;
    if (done()) return true;
    if (engine.queue().size() != 0) continue;
    // Waits for I/O, and while none comes until the wall clock has caught up with the pace.
    std::this_thread::sleep_for(kIdleWait);
    if (pace <= 0) continue;
    const auto caughtUp = start + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(std::max(0.0, stepped - kFreeStretch) / pace));
    const auto latest = Clock::now() + kLongestWait;
    while (engine.queue().size() == 0 && Clock::now() < std::min(caughtUp, latest)) std::this_thread::sleep_for(kIdleWait);
  }
  return true;
}

}  // namespace tolvi::testkit
