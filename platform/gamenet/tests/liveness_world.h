#pragma once
// A manual-clock engine with a wall clock and the test world (its HTTP client on a stub
// transport), for the liveness pieces' tests.

#include "tolvi/core/engine.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"
#include "tolvi/testkit/world_scope.h"

namespace tolvi::gamenet::testing {

inline constexpr const char* kPingUrl = "https://ping.test/";

struct LivenessWorld {
  LivenessWorld() { engine.setWallClock(1700000000000); }

  // Both clocks forward in frames of `dt` (game time as fast as real time); 1/16 s adds up
  // exactly, so whole seconds land on their timers.
  void run(double seconds, double dt = 0.0625) { testkit::runFor(engine, seconds, dt); }
  double now() const { return engine.realTime(); }

  core::Engine engine;
  testkit::WorldScope scope{engine};
  http::StubTransport* stub = scope.stub;
  testkit::LogCapture log;
};

}  // namespace tolvi::gamenet::testing
