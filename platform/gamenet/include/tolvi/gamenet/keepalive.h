#pragma once
// The keepalive: a ping every `interval`, judging no reply; it measures nothing, counts nothing
// and never closes the connection.
//
// Rules:
// - `start` adds the first ping at once, then one every `interval`.
// - A ping goes out only while `canSend` says yes. With `holdWhileDown` a ping that cannot go
//   waits, each one on its own (none is merged), and every waiting ping goes out, in order, in
//   the first frame `canSend` says yes again; without it such a ping is dropped.
// - Waits count `clock`. A destroyed keepalive takes its timers (and its waiting pings) with it.

#include <functional>

#include "tolvi/core/engine.h"
#include "tolvi/gamenet/liveness_timer.h"

namespace tolvi::gamenet {

struct KeepaliveSettings {
  core::ClockKind clock = core::ClockKind::Real;
  double interval = 2;
  bool holdWhileDown = true;
};

class Keepalive {
 public:
  explicit Keepalive(core::Engine& engine, KeepaliveSettings settings = {});
  Keepalive(const Keepalive&) = delete;
  Keepalive& operator=(const Keepalive&) = delete;

  KeepaliveSettings settings;

  int waiting = 0;  // pings that wait for the connection

  std::function<void()> sendPing;
  std::function<bool()> canSend;  // unset: always

  void start();
  void stop();
  bool running() const { return timer_.running(); }

 private:
  void cycle(std::uint64_t run);
  void flush(std::uint64_t run);

  detail::LivenessTimer timer_;
  bool polling_ = false;
};

}  // namespace tolvi::gamenet
