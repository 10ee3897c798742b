/*
 * Probes a server at intervals and, when it is unreachable, closes the open connection and shows a
 * popup. probe() sends and answered() reacts; periodFromAnswer decides which of them schedules the
 * next probe. The run number is checked after callbacks, since they may stop or restart the
 * watchdog.
 */
#include "tolvi/gamenet/probe_watchdog.h"

#include <utility>

#include "tolvi/core/log.h"

namespace tolvi::gamenet {

ProbeWatchdog::ProbeWatchdog(core::Engine& engine, ProbeWatchdogSettings s) : settings(std::move(s)), timer_(engine) {}

void ProbeWatchdog::start() {
  probe_.abort();
  const std::uint64_t run = timer_.begin();
  timer_.after(settings.clock, settings.firstDelay, run, [this, run] { probe(run); });
}

void ProbeWatchdog::stop() {
  timer_.end();
  probe_.abort();
}

void ProbeWatchdog::probe(std::uint64_t run) {
  const bool started = probe_.start(settings.probe, [this, run](ProbeVerdict verdict, const http::Request&) {
    if (timer_.current(run)) answered(run, verdict == ProbeVerdict::Reachable);
  });
  if (!started) {
    core::logError("ProbeWatchdog || no HTTP client for the reachability probe");
    stop();
    return;
  }
  // Here the period counts from sending. A probe still unanswered when the next begins is aborted
  // by probe_.start() and brings no answer.
  if (!settings.periodFromAnswer) {
    timer_.after(settings.clock, settings.period, run, [this, run] { probe(run); });
  }
}

void ProbeWatchdog::answered(std::uint64_t run, bool reachable) {
  if (onAnswer) onAnswer(reachable);
  if (!timer_.current(run)) return;
  if (!reachable) {
    // The connection is closed before the popup appears, and a popup already showing is not opened
    // twice.
    if (connectionOpen && connectionOpen() && closeConnection) closeConnection();
    if (!timer_.current(run)) return;
    if (showPopup && !(popupShowing && popupShowing())) showPopup();
    if (!timer_.current(run)) return;
  }
  if (settings.periodFromAnswer) {
    timer_.after(settings.clock, settings.period, run, [this, run] { probe(run); });
  }
}

}  // namespace tolvi::gamenet
