#pragma once
// The reconnect watchdog: after a first delay it looks at the connection every period and opens
// a new one when the game says the connection needs it; it counts the connection's error events
// and gives up at the game's limit; it closes and reopens around the background where the game
// asks.
//
// Rules:
// - A tick: with `network` EveryTick, no network -> `onNoNetwork` and nothing else; a network ->
//   `onNetwork` (a game that takes down its no-network popup there), then the reconnect check.
//   Otherwise, when `needsReconnect` says yes: with WhenReconnectDue and no network -> `onNoNetwork`, else
//   `reconnect` (after the watchdog stopped itself, when `stopWhenReconnecting`). `reconnect` may
//   restart the watchdog (a new connection attempt usually does); the old schedule then ends.
// - `start` (re)starts: the first tick `firstDelay` after it (0: the next timer phase), then one
//   every `period`. It runs until `stop`, a give-up or a background stop.
// - Errors: `countError` adds one to `errors`; the count reaching `errorsToGiveUp`, and every
//   later error when `giveUpOnLaterErrors`, gives up: the watchdog stops (when `stopAtGiveUp`)
//   and `onGiveUp` runs. `connected` clears the count (a successful connect). 0: errors never give up.
// - Background (`applicationPaused`): unless `keepOpenInBackground` says yes, going to the
//   background runs `closeForBackground` and, with `stopInBackground`, stops the watchdog; the
//   return runs `onReturn` and, with `restartOnReturn`, starts it again.
// - Waits count `clock` (most games: game time, so the watchdog stands while the game is away).
//   A destroyed watchdog takes its timers with it.

#include <functional>

#include "tolvi/core/engine.h"
#include "tolvi/gamenet/liveness_timer.h"

namespace tolvi::gamenet {

struct ReconnectWatchdogSettings {
  enum class Network { EveryTick, WhenReconnectDue };

  core::ClockKind clock = core::ClockKind::Game;
  double firstDelay = 3;  // seconds
  double period = 1;
  Network network = Network::EveryTick;
  bool stopWhenReconnecting = false;
  int errorsToGiveUp = 0;
  bool giveUpOnLaterErrors = true;
  bool stopAtGiveUp = true;
  bool stopInBackground = false;
  bool restartOnReturn = false;
};

class ReconnectWatchdog {
 public:
  explicit ReconnectWatchdog(core::Engine& engine, ReconnectWatchdogSettings settings = {});
  ReconnectWatchdog(const ReconnectWatchdog&) = delete;
  ReconnectWatchdog& operator=(const ReconnectWatchdog&) = delete;

  ReconnectWatchdogSettings settings;

  int errors = 0;  // error events since the last connect

  std::function<bool()> needsReconnect;  // the game's connection states to reconnect from
  std::function<void()> reconnect;
  std::function<bool()> networkAvailable;  // unset: always
  std::function<void()> onNoNetwork;
  std::function<void()> onNetwork;  // EveryTick: each tick that finds a network
  std::function<void(int errors)> onGiveUp;
  std::function<bool()> keepOpenInBackground;  // unset: never
  std::function<void()> closeForBackground;
  std::function<void()> onReturn;

  void start();
  void stop();
  bool running() const { return timer_.running(); }

  void countError();
  void connected() { errors = 0; }
  void applicationPaused(bool paused);

 private:
  void tick(std::uint64_t run);
  bool online() const { return !networkAvailable || networkAvailable(); }

  detail::LivenessTimer timer_;
};

}  // namespace tolvi::gamenet
