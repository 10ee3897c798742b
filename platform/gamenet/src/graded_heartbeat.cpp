/*
 * Measures link health in one of two modes, game pings through step() and judge(), or HTTP probes
 * through probeStep() and probeDone(). Both keep two counts, missed for absent replies and slow
 * for poor latency, and give up when either reaches its limit. Timers carry the run number from
 * timer_.begin(), and the code checks it again after callbacks, because a callback may stop or
 * restart the heartbeat. Delays pass through keep() and gradeNewest() to grade(), where the
 * matching band updates slow.
 */
#include "tolvi/gamenet/graded_heartbeat.h"

#include <string>
#include <utility>

#include "tolvi/core/log.h"

namespace tolvi::gamenet {
namespace {

// Replies kept while grading is held: enough for the rule, bounded for a link that stays shaky.
constexpr std::size_t kDelayCap = 16;

}  // namespace

GradedHeartbeat::GradedHeartbeat(core::Engine& engine, GradedHeartbeatSettings s)
    : settings(std::move(s)), timer_(engine) {}

std::int64_t GradedHeartbeat::now() const { return timer_.engine().unixMillis(); }

// Clears the counts but leaves delays, so latencies from an earlier run can still be graded.
void GradedHeartbeat::reset() {
  stop();
  missed = 0;
  slow = 0;
  mayGoOn = true;
}

void GradedHeartbeat::start() {
  reset();
  pings = 0;
  const std::uint64_t run = timer_.begin();
  if (settings.probe) {
    timer_.after(settings.clock, settings.firstDelay, run, [this, run] { probeStep(run); });
  } else {
    timer_.after(settings.clock, settings.firstDelay, run, [this, run] { step(run); });
  }
}

void GradedHeartbeat::stop() {
  timer_.end();
  probe_.abort();
}

bool GradedHeartbeat::pastLimits() const { return missed >= settings.missedToGiveUp || slow >= settings.slowToGiveUp; }

// A small count is forgiven at once, a larger one is worked off reply by reply. With
// clearMissedBelow at 3, missed 2 becomes 0, while missed 5 becomes 4.
void GradedHeartbeat::replyRule() { missed = missed < settings.clearMissedBelow ? 0 : missed - 1; }

void GradedHeartbeat::giveUp() {
  // Stopping comes first, so a start() called from onLimit is not undone here.
  stop();
  if (onLimit) onLimit(slow, missed);
}

void GradedHeartbeat::ping() {
  ++pings;
  pingTime = now();
  // Cleared before sending, so a reply that arrives while sendPing is still running counts for
  // this ping.
  replied() = false;
  if (sendPing) sendPing(pings);
}

// Asked before a new round. A refusal stops the heartbeat and reports one reason, with mayGoOn
// taking precedence over the network.
bool GradedHeartbeat::mayStep() {
  if (!mayGoOn) {
    stop();
    if (onHalted) onHalted();
    return false;
  }
  if (networkAvailable && !networkAvailable()) {
    stop();
    if (onNoNetwork) onNoNetwork();
    return false;
  }
  return true;
}

void GradedHeartbeat::step(std::uint64_t run) {
  if (!mayStep()) return;
  ping();
  if (!timer_.current(run)) return;
  timer_.after(settings.clock, settings.interval, run, [this, run] { judge(run); });
}

void GradedHeartbeat::judge(std::uint64_t run) {
  // Limits are tested before this round's reply is counted. With missedToGiveUp at 3, the third
  // miss still sends another ping, and giving up follows one interval later even if that ping was
  // answered.
  if (pastLimits()) {
    giveUp();
    return;
  }
  if (replied()) {
    replyRule();
    if (onReplyInTime) onReplyInTime(missed);
  } else {
    ++missed;
    if (onMiss) onMiss(missed);
  }
  if (timer_.current(run)) step(run);
}

void GradedHeartbeat::probeStep(std::uint64_t run) {
  if (!mayStep()) return;
  if (pastLimits()) {
    giveUp();
    return;
  }
  requestTime = now();
  const bool started = probe_.start(*settings.probe, [this, run](ProbeVerdict verdict, const http::Request& request) {
    if (timer_.current(run)) probeDone(run, verdict, request);
  });
  // Without a client no verdict would arrive to schedule the next probe, so the run ends here.
  if (!started) {
    core::logError("GradedHeartbeat || no HTTP client for the reachability probe");
    stop();
  }
}

void GradedHeartbeat::probeDone(std::uint64_t run, ProbeVerdict verdict, const http::Request& request) {
  if (onProbe) onProbe(verdict, request);
  if (!timer_.current(run)) return;
  switch (verdict) {
    case ProbeVerdict::Reachable:
      replyRule();
      lastDelay = now() - requestTime;
      keep(lastDelay);
      if (onReplyInTime) onReplyInTime(missed);
      break;
    case ProbeVerdict::ConnectionError:
      ++missed;
      if (onMiss) onMiss(missed);
      break;
    // An HTTP error raises missed without calling onMiss; a data processing error leaves the count
    // as it is.
    case ProbeVerdict::HttpError: ++missed; break;
    case ProbeVerdict::DataProcessingError: break;
  }
  if (!timer_.current(run)) return;
  // Runs after failed probes too, so the last known delay can be graded again and change slow once
  // more.
  gradeNewest();
  if (!timer_.current(run)) return;
  timer_.after(settings.clock, settings.interval, run, [this, run] { probeStep(run); });
}

// Grades the delay at once, while the effect on missed waits for judge().
void GradedHeartbeat::replyReceived() {
  replied() = true;
  const std::int64_t at = now();
  lastDelay = at - pingTime;
  pongTime = at;
  keep(lastDelay);
  gradeNewest();
}

void GradedHeartbeat::keep(std::int64_t delay) {
  delays.push_back(delay);
  if (delays.size() > kDelayCap) delays.erase(delays.begin());
}

void GradedHeartbeat::gradeNewest() {
  // Grading pauses while missed lies in the hold range, both ends included. With 1 to 2, delays
  // are collected at those counts and grading resumes at 0 or 3.
  if (delays.empty() || (missed >= settings.holdGradingFrom && missed <= settings.holdGradingTo)) return;
  if (delays.size() > settings.keptDelays) delays.erase(delays.begin());
  grade(delays.back());
}

const LatencyBand* GradedHeartbeat::grade(std::int64_t delay) {
  if (!settings.grading.complete()) {
    if (onUngraded) {
      onUngraded(delay);
    } else {
      core::logError("GradedHeartbeat || the bands need " + std::to_string(settings.grading.thresholdsNeeded()) +
                     " thresholds; delay " + std::to_string(delay) + " ms not graded");
    }
    return nullptr;
  }
  const LatencyBand* band = settings.grading.find(delay);
  // A delay outside the bands leaves slow unchanged.
  if (band == nullptr) return nullptr;
  slow = applySlowCount(band->slow, slow);
  if (!band->log.empty()) core::logInfo(band->log);
  if (onGrade) onGrade(*band, delay);
  return band;
}

}  // namespace tolvi::gamenet
