#pragma once
// A manual-clock engine with a wall clock and an HTTP client on a stub transport, for the
// liveness pieces' tests.

#include <memory>

#include "tolvi/core/engine.h"
#include "tolvi/http/client.h"
#include "tolvi/http/stub_transport.h"
#include "tolvi/testkit/frames.h"
#include "tolvi/testkit/log_capture.h"

namespace tolvi::gamenet::testing {

inline constexpr const char* kPingUrl = "https://ping.test/";

struct LivenessWorld {
  LivenessWorld() : stub(new http::StubTransport(engine)), client(engine, std::unique_ptr<http::Transport>(stub)) {
    engine.setWallClock(1700000000000);
  }

  // Both clocks forward in frames of `dt` (game time as fast as real time); 1/16 s adds up
  // exactly, so whole seconds land on their timers.
  void run(double seconds, double dt = 0.0625) { testkit::runFor(engine, seconds, dt); }
  double now() const { return engine.realTime(); }

  core::Engine engine;
  http::StubTransport* stub;
  http::Client client;
  testkit::LogCapture log;
};

}  // namespace tolvi::gamenet::testing
