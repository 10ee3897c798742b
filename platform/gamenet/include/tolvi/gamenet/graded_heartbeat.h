#pragma once
// The graded heartbeat: after a first delay it pings every interval, times each reply in Unix
// milliseconds of the device clock, grades the newest delay by the game's latency bands, counts
// missed and slow replies, and gives up past the game's limits. Measured over the socket (the
// game sends the ping, `replyReceived` takes the reply) or by a reachability probe (`probe`).
//
// Rules of one run (`start`):
// - Socket: wait `firstDelay`; then each step: `mayGoOn` false -> `onHalted`, the run ends;
//   no network -> `onNoNetwork`, the run ends; else ping, wait `interval`, judge: a count at or
//   past its limit (`missedToGiveUp`, `slowToGiveUp`) -> the run ends and `onLimit`; a reply
//   since the ping -> the reply rule and `onReplyInTime`; none -> missed + 1 and `onMiss`; then
//   the next step at once.
// - Probe: wait `firstDelay`; then each step: `mayGoOn`, network and limits as above, checked
//   before the GET; the GET (timeout `probe.timeout`); its verdict: reachable -> the reply rule
//   and the delay kept; connection error -> missed + 1 and `onMiss`; HTTP error -> missed + 1;
//   data-processing error -> nothing. Then the grading, a wait of `interval`, the next step.
// - The reply rule: a missed count below `clearMissedBelow` becomes 0, else it is lowered by one.
// - A reply (`replyReceived`) sets the reply flag, measures now - `pingTime`, keeps the delay and
//   grades: nothing while the delays are empty or the missed count is within
//   [`holdGradingFrom`, `holdGradingTo`]; else, when more than `keptDelays` are kept, the oldest
//   is dropped, and the newest is graded (latency_bands.h): its band's slow rule, its log line,
//   then `onGrade`. Thresholds the bands lack: `onUngraded` (default: an error log).
//   Any reply answers the latest ping; replies carry no ping number.
// - `start` clears both counts, sets `mayGoOn` and drops a running run; `stop` ends the run and
//   an unfinished probe, keeping the counts. Every callback may stop or restart the heartbeat;
//   the old run then goes no further.
// - Waits count `clock` (most games: real time). A destroyed heartbeat takes its timers and its
//   probe with it.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "tolvi/core/engine.h"
#include "tolvi/gamenet/latency_bands.h"
#include "tolvi/gamenet/liveness_timer.h"
#include "tolvi/gamenet/reachability_probe.h"

namespace tolvi::gamenet {

struct GradedHeartbeatSettings {
  core::ClockKind clock = core::ClockKind::Real;
  double firstDelay = 2;  // seconds
  double interval = 1;    // seconds from a ping to its judgement
  LatencyBands grading;
  int missedToGiveUp = 7;  // the missed count that ends the run (this or more)
  int slowToGiveUp = 7;
  int clearMissedBelow = 4;
  int holdGradingFrom = 1;
  int holdGradingTo = 4;
  std::size_t keptDelays = 2;
  std::optional<ProbeTarget> probe;  // set: measure by the probe instead of the socket
};

class GradedHeartbeat {
 public:
  explicit GradedHeartbeat(core::Engine& engine, GradedHeartbeatSettings settings = {});
  GradedHeartbeat(const GradedHeartbeat&) = delete;
  GradedHeartbeat& operator=(const GradedHeartbeat&) = delete;

  GradedHeartbeatSettings settings;

  // The state, public so a game can give it its own names (references) and tests can set it.
  int missed = 0;
  int slow = 0;
  bool mayGoOn = false;
  std::int64_t pingTime = 0;     // Unix ms of the last ping
  std::int64_t requestTime = 0;  // Unix ms of the last probe
  std::int64_t pongTime = 0;     // Unix ms of the last reply
  std::int64_t lastDelay = 0;
  std::vector<std::int64_t> delays;  // newest last
  int pings = 0;                     // pings of this run

  // The reply flag lives here unless the game keeps its own (often shared with its connection).
  bool& replied() { return *replied_; }
  void useReplyFlag(bool& flag) { replied_ = &flag; }
  ReachabilityProbe& reachability() { return probe_; }

  // The game sends its heartbeat; `number` counts the pings of this run from 1.
  std::function<void(int number)> sendPing;
  std::function<bool()> networkAvailable;  // unset: always
  std::function<void()> onNoNetwork;
  std::function<void()> onHalted;
  std::function<void(int missed)> onMiss;
  std::function<void(int missed)> onReplyInTime;
  std::function<void(const LatencyBand& band, std::int64_t delay)> onGrade;
  std::function<void(std::int64_t delay)> onUngraded;
  std::function<void(int slow, int missed)> onLimit;
  // A probe's answer, before it is counted (for the game's log lines).
  std::function<void(ProbeVerdict verdict, const http::Request& request)> onProbe;

  void start();
  // Both counts 0 and `mayGoOn` set, without starting a run.
  void reset();
  void stop();
  bool running() const { return timer_.running(); }

  // One ping now: `pingTime`, the reply flag cleared, `sendPing`.
  void ping();
  void replyReceived();
  void gradeNewest();
  // Grades one delay; the band applied (valid until the settings change), or null.
  const LatencyBand* grade(std::int64_t delay);

 private:
  std::int64_t now() const;
  bool pastLimits() const;
  void replyRule();
  void keep(std::int64_t delay);
  // The gate and the network, before every ping or probe; false: the run has ended.
  bool mayStep();
  void step(std::uint64_t run);
  void judge(std::uint64_t run);
  void probeStep(std::uint64_t run);
  void probeDone(std::uint64_t run, ProbeVerdict verdict, const http::Request& request);
  void giveUp();

  detail::LivenessTimer timer_;
  ReachabilityProbe probe_;
  bool ownReplied_ = false;
  bool* replied_ = &ownReplied_;
};

}  // namespace tolvi::gamenet
