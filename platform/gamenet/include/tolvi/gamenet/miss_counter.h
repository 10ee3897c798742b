#pragma once
// The miss counter: a ping every `interval`, checked `checkAfter` later; a check that finds no
// reply since its ping adds a miss, one that finds a reply clears the count; `missesToLose` misses
// in a row end the connection.
//
// Rules:
// - The first ping falls due `firstDelay` after `start` (0: the next timer phase, so a sign-up sent
//   in the same handler goes first).
// - A reply (`replyReceived`) only sets the flag; the next ping clears it. So a reply that comes
//   after its check counts for nothing unless it beats the next ping's check.
// - Every check ends with `onChecked(misses)`. At `missesToLose` the run ends and `onLost` runs
//   (before `onChecked`). The count is kept when the run ends.
// - `start` keeps the count when `keepMissesOnRestart` (the count survives a reconnect), else
//   clears it.
// - With `probe` set the probe is the ping: a reachable answer is the reply.
// - Waits count `clock`. A destroyed counter takes its timers and its probe with it.

#include <functional>
#include <optional>

#include "tolvi/core/engine.h"
#include "tolvi/gamenet/liveness_timer.h"
#include "tolvi/gamenet/reachability_probe.h"

namespace tolvi::gamenet {

struct MissCounterSettings {
  core::ClockKind clock = core::ClockKind::Game;
  double firstDelay = 0;
  double interval = 2;
  double checkAfter = 1;
  int missesToLose = 3;
  bool keepMissesOnRestart = true;
  std::optional<ProbeTarget> probe;
};

class MissCounter {
 public:
  explicit MissCounter(core::Engine& engine, MissCounterSettings settings = {});
  MissCounter(const MissCounter&) = delete;
  MissCounter& operator=(const MissCounter&) = delete;

  MissCounterSettings settings;

  int misses = 0;
  bool replied = false;

  std::function<void()> sendPing;
  std::function<void(int misses)> onChecked;
  std::function<void(int misses)> onLost;

  void start();
  void stop();
  bool running() const { return timer_.running(); }
  void replyReceived() { replied = true; }

 private:
  void tick(std::uint64_t run);
  void check();

  detail::LivenessTimer timer_;
  ReachabilityProbe probe_;
};

}  // namespace tolvi::gamenet
