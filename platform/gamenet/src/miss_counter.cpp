/*
 * Counts consecutive unanswered pings or probes and reports a loss at missesToLose. tick() clears
 * replied, sends, and schedules both check() and the next tick; check() then resets or raises
 * misses.
 */
#include "tolvi/gamenet/miss_counter.h"

#include <utility>

#include "tolvi/core/log.h"

namespace tolvi::gamenet {

MissCounter::MissCounter(core::Engine& engine, MissCounterSettings s) : settings(std::move(s)), timer_(engine) {}

void MissCounter::start() {
  stop();
  if (!settings.keepMissesOnRestart) misses = 0;
  const std::uint64_t run = timer_.begin();
  timer_.after(settings.clock, settings.firstDelay, run, [this, run] { tick(run); });
}

void MissCounter::stop() {
  timer_.end();
  probe_.abort();
}

void MissCounter::tick(std::uint64_t run) {
  replied = false;
  if (settings.probe) {
    const bool started = probe_.start(*settings.probe, [this](ProbeVerdict verdict, const http::Request&) {
      if (verdict == ProbeVerdict::Reachable) replyReceived();
    });
    if (!started) core::logError("MissCounter || no HTTP client for the reachability probe");
  } else if (sendPing) {
    sendPing();
  }
  if (!timer_.current(run)) return;
  // Both delays count from this tick. checkAfter has to be shorter than interval, or the next tick
  // clears replied before it is checked.
  timer_.after(settings.clock, settings.checkAfter, run, [this] { check(); });
  timer_.after(settings.clock, settings.interval, run, [this, run] { tick(run); });
}

void MissCounter::check() {
  if (replied) {
    misses = 0;
  } else {
    ++misses;
    if (misses >= settings.missesToLose) {
      stop();
      if (onLost) onLost(misses);
    }
  }
  // Also runs after a loss, following onLost, and passes misses as it stands after that callback.
  if (onChecked) onChecked(misses);
}

}  // namespace tolvi::gamenet
