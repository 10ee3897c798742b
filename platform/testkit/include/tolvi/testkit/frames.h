#pragma once
// Frame stepping for tests.

#include <chrono>
#include <functional>

#include "tolvi/core/engine.h"

namespace tolvi::testkit {

// Steps `seconds` of real time in frames of `dt` (the manual clock; no sleeping).
void runFor(core::Engine& engine, double seconds, double dt = 1.0 / 60.0);

// Steps frames of `dt` until `done` says yes, waiting between frames for outside I/O (a server's
// answer), at most `limit` of wall time. Returns whether `done` said yes.
bool runUntil(core::Engine& engine, const std::function<bool()>& done,
              std::chrono::milliseconds limit = std::chrono::seconds(10), double dt = 0);

}  // namespace tolvi::testkit
