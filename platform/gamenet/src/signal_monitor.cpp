/*
 * Pings at a set interval and judges each ping after a wait, turning silence into misses and at
 * last a lost signal. start opens a timer run, tick pings and books the next tick, and ping books
 * the check that counts an unanswered ping. replyReceived clears those counts and grades the
 * delay. Callbacks may stop or restart the monitor, so check tests the run again before it goes
 * on.
 */
#include "tolvi/gamenet/signal_monitor.h"

#include <algorithm>
#include <string>
#include <utility>

#include "tolvi/core/log.h"

namespace tolvi::gamenet {

SignalMonitor::SignalMonitor(core::Engine& engine, SignalMonitorSettings s) : settings(std::move(s)), timer_(engine) {}

std::int64_t SignalMonitor::now() const { return timer_.engine().unixMillis(); }

void SignalMonitor::start() {
  stop();
  if (!settings.keepMissesOnRestart) {
    misses = 0;
    unanswered = 0;
  }
  awaiting_ = false;
  const std::uint64_t run = timer_.begin();
  timer_.after(settings.clock, settings.firstDelay, run, [this, run] { tick(run); });
}

void SignalMonitor::stop() {
  timer_.end();
  probe_.abort();
}

void SignalMonitor::tick(std::uint64_t run) {
  if (!mayPing || mayPing()) ping(run);
  if (!timer_.current(run)) return;
  // Any check from ping is booked by now, so when checkAfter equals interval it is queued ahead of
  // the next tick.
  timer_.after(settings.clock, settings.interval, run, [this, run] { tick(run); });
}

void SignalMonitor::ping(std::uint64_t run) {
  ++number;
  pingTime = now();
  awaiting_ = true;
  const std::uint64_t serial = ++pingSerial_;
  if (settings.probe) {
    const int sent = number;
    const bool started = probe_.start(*settings.probe, [this, sent](ProbeVerdict verdict, const http::Request&) {
      if (verdict == ProbeVerdict::Reachable) replyReceived(sent);
    });
    if (!started) core::logError("SignalMonitor || no HTTP client for the reachability probe");
  } else if (sendPing) {
    sendPing(number);
  }
  if (!timer_.current(run)) return;
  if (settings.checkAfter <= 0) {
    check(run, serial);
  } else {
    timer_.after(settings.clock, settings.checkAfter, run, [this, run, serial] { check(run, serial); });
  }
}

void SignalMonitor::check(std::uint64_t run, std::uint64_t serial) {
  if (serial != pingSerial_) return;  // a newer ping took its place
  const bool noNetwork = networkAvailable && !networkAvailable();
  if (noNetwork && onCheckWithoutNetwork) {
    onCheckWithoutNetwork();
    if (!timer_.current(run)) return;
  }
  if (!awaiting_) return;  // answered
  awaiting_ = false;
  ++unanswered;
  bool missedNow = false;
  // With 3 pings per miss and 2 misses to lose, the third silent ping makes miss one and the sixth
  // loses the signal. Settings below 1 count as 1.
  if (unanswered >= std::max(1, settings.pingsPerMiss)) {
    unanswered = 0;
    ++misses;
    missedNow = true;
    if (onMiss) onMiss(misses);
    if (!timer_.current(run)) return;
  }
  if (misses >= settings.missesToLose || (missedNow && noNetwork && settings.lostAtOnceWithoutNetwork)) {
    // Cleared and stopped before onLost, so a start from inside it begins at zero even with
    // keepMissesOnRestart and is not stopped afterwards.
    misses = 0;
    unanswered = 0;
    stop();
    if (onLost) onLost();
  }
}

void SignalMonitor::replyReceived(std::optional<int> pingNumber) {
  pongTime = now();
  latency = pongTime - pingTime;
  misses = 0;
  unanswered = 0;
  awaiting_ = false;
  if (onLatency) onLatency(latency);
  std::int64_t graded = latency;
  // Latency runs from the newest ping, so a reply to ping 4 landing 50 ms after ping 5 would grade
  // as 50; the fixed delay replaces that.
  if (pingNumber && *pingNumber != number && settings.staleReplyDelay) graded = *settings.staleReplyDelay;
  if (!settings.grading.complete()) {
    core::logError("SignalMonitor || the bands need " + std::to_string(settings.grading.thresholdsNeeded()) +
                   " thresholds; delay " + std::to_string(graded) + " ms not graded");
    return;
  }
  const LatencyBand* band = settings.grading.find(graded);
  if (band == nullptr) return;
  if (!band->log.empty()) core::logInfo(band->log);
  if (onGrade) onGrade(*band, graded);
}

}  // namespace tolvi::gamenet
