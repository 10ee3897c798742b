/*
 * Checks periodically whether a reconnect is due, counts connection errors and reacts to the
 * application pausing. tick() tests the network on each tick or just when a reconnect is due, as
 * settings.network says, then schedules itself unless its run has ended.
 */
#include "tolvi/gamenet/reconnect_watchdog.h"

#include <utility>

namespace tolvi::gamenet {

ReconnectWatchdog::ReconnectWatchdog(core::Engine& engine, ReconnectWatchdogSettings s)
    : settings(std::move(s)), timer_(engine) {}

void ReconnectWatchdog::start() {
  const std::uint64_t run = timer_.begin();
  timer_.after(settings.clock, settings.firstDelay, run, [this, run] { tick(run); });
}

void ReconnectWatchdog::stop() { timer_.end(); }

void ReconnectWatchdog::tick(std::uint64_t run) {
  using Network = ReconnectWatchdogSettings::Network;
  const bool everyTick = settings.network == Network::EveryTick;
  if (everyTick && !online()) {
    if (onNoNetwork) onNoNetwork();
  } else {
    if (everyTick && onNetwork) {
      onNetwork();
      if (!timer_.current(run)) return;  // the game stopped or restarted the watchdog
    }
    if (needsReconnect && needsReconnect()) {
      if (settings.network == Network::WhenReconnectDue && !online()) {
        if (onNoNetwork) onNoNetwork();
      } else {
        // Stopping before reconnect() lets that callback call start() and keep the new run.
        if (settings.stopWhenReconnecting) stop();
        if (reconnect) reconnect();
      }
    }
  }
  if (!timer_.current(run)) return;
  timer_.after(settings.clock, settings.period, run, [this, run] { tick(run); });
}

// With a limit of 5, the fifth error gives up, and later ones do so again if giveUpOnLaterErrors
// is set. A limit of 0 or less just counts. start() does not reset errors.
void ReconnectWatchdog::countError() {
  ++errors;
  const int limit = settings.errorsToGiveUp;
  if (limit <= 0) return;
  if (errors == limit || (errors > limit && settings.giveUpOnLaterErrors)) {
    if (settings.stopAtGiveUp) stop();
    if (onGiveUp) onGiveUp(errors);
  }
}

void ReconnectWatchdog::applicationPaused(bool paused) {
  if (paused) {
    // When the connection is kept open, the watchdog goes on ticking too.
    if (keepOpenInBackground && keepOpenInBackground()) return;
    if (closeForBackground) closeForBackground();
    if (settings.stopInBackground) stop();
    return;
  }
  if (onReturn) onReturn();
  if (settings.restartOnReturn) start();
}

}  // namespace tolvi::gamenet
