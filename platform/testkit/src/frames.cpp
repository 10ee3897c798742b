#include "tolvi/testkit/frames.h"

#include <thread>

namespace tolvi::testkit {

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
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    engine.stepFrame(dt);
    if (done()) return true;
    if (engine.queue().size() == 0) std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return true;
}

}  // namespace tolvi::testkit
