#pragma once
// The signal monitor: pings repeatedly, grades each reply's latency for the indicator, counts
// the pings left without a reply by their check, and declares the link lost past a limit.
//
// Rules of one run (`start`):
// - Pings fall due `firstDelay` after the start, then every `interval`. A ping that `mayPing`
//   refuses is skipped: nothing is sent or counted, and a pending check stays pending.
// - Each ping gets one check `checkAfter` later (at most `interval`; a check due with the next
//   ping runs first); 0 checks at the ping itself, so every ping counts until a reply clears it.
//   A new ping drops the previous ping's pending check.
// - A check (answered or not) first tells `onCheckWithoutNetwork` when there is no network. An
//   unanswered check adds one unanswered ping; `pingsPerMiss` of them make one miss (`onMiss`).
//   At `missesToLose` misses, or at a miss without network when `lostAtOnceWithoutNetwork`,
//   both counts return to 0, the run ends and `onLost` runs.
// - A reply (`replyReceived`) clears both counts at once and answers the pending check. Its
//   latency is now - `pingTime` (the latest ping, whichever it answers; `onLatency`). A reply
//   that names an older ping than the latest is graded as `staleReplyDelay` when that is set.
//   The graded delay goes through the bands (latency_bands.h) to `onGrade`.
// - Ping numbers (`sendPing(number)`) go on across runs; `start` clears the counts unless
//   `keepMissesOnRestart`.
// - With `probe` set the probe is the ping: a reachable answer is the reply, anything else none.
// - Waits count `clock`. A destroyed monitor takes its timers and its probe with it.

#include <cstdint>
#include <functional>
#include <optional>

#include "tolvi/core/engine.h"
#include "tolvi/gamenet/latency_bands.h"
#include "tolvi/gamenet/liveness_timer.h"
#include "tolvi/gamenet/reachability_probe.h"

namespace tolvi::gamenet {

struct SignalMonitorSettings {
  core::ClockKind clock = core::ClockKind::Real;
  double firstDelay = 1;  // seconds
  double interval = 1;
  double checkAfter = 1;
  int pingsPerMiss = 1;
  int missesToLose = 5;
  bool lostAtOnceWithoutNetwork = false;
  bool keepMissesOnRestart = false;
  LatencyBands grading;
  std::optional<std::int64_t> staleReplyDelay;
  std::optional<ProbeTarget> probe;
};

class SignalMonitor {
 public:
  explicit SignalMonitor(core::Engine& engine, SignalMonitorSettings settings = {});
  SignalMonitor(const SignalMonitor&) = delete;
  SignalMonitor& operator=(const SignalMonitor&) = delete;

  SignalMonitorSettings settings;

  int misses = 0;
  int unanswered = 0;
  int number = 0;  // the latest ping's number
  std::int64_t pingTime = 0;
  std::int64_t pongTime = 0;
  std::int64_t latency = 0;

  std::function<void(int number)> sendPing;
  std::function<bool()> mayPing;           // unset: always
  std::function<bool()> networkAvailable;  // unset: always
  std::function<void()> onCheckWithoutNetwork;
  std::function<void(int misses)> onMiss;
  std::function<void()> onLost;
  std::function<void(std::int64_t latency)> onLatency;
  std::function<void(const LatencyBand& band, std::int64_t delay)> onGrade;

  void start();
  void stop();
  bool running() const { return timer_.running(); }
  // `pingNumber`: the number the reply carries, when the game's replies carry one.
  void replyReceived(std::optional<int> pingNumber = std::nullopt);

 private:
  std::int64_t now() const;
  void tick(std::uint64_t run);
  void ping(std::uint64_t run);
  void check(std::uint64_t run, std::uint64_t pingSerial);

  detail::LivenessTimer timer_;
  ReachabilityProbe probe_;
  std::uint64_t pingSerial_ = 0;  // every ping and every reply moves it: a check of an older one is void
  bool awaiting_ = false;
};

}  // namespace tolvi::gamenet
