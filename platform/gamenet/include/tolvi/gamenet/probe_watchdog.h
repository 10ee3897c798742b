#pragma once
// The probe-only watchdog: it asks the reachability probe every period and, while the device
// cannot reach the ping URL, closes the connection and shows the game's popup. It never opens a
// connection: the popup (or the game) does.
//
// Rules:
// - `start` (re)starts: the first probe `firstDelay` after it, then one every `period`; with
//   `periodFromAnswer` the period runs from each answer instead (no two probes overlap either way:
//   a probe still running when the next falls due is replaced).
// - Every answer goes to `onAnswer(reachable)`. Unreachable: when `connectionOpen` says so,
//   `closeConnection`; when `popupShowing` says no, `showPopup`. So a device that stays offline
//   closes one connection and opens one popup; later probes change nothing.
// - Waits count `clock`. A destroyed watchdog takes its timers and its probe with it.

#include <functional>

#include "tolvi/core/engine.h"
#include "tolvi/gamenet/liveness_timer.h"
#include "tolvi/gamenet/reachability_probe.h"

namespace tolvi::gamenet {

struct ProbeWatchdogSettings {
  core::ClockKind clock = core::ClockKind::Game;
  double firstDelay = 2;
  double period = 2;
  bool periodFromAnswer = false;
  ProbeTarget probe;
};

class ProbeWatchdog {
 public:
  explicit ProbeWatchdog(core::Engine& engine, ProbeWatchdogSettings settings = {});
  ProbeWatchdog(const ProbeWatchdog&) = delete;
  ProbeWatchdog& operator=(const ProbeWatchdog&) = delete;

  ProbeWatchdogSettings settings;

  std::function<void(bool reachable)> onAnswer;
  std::function<bool()> connectionOpen;
  std::function<void()> closeConnection;
  std::function<bool()> popupShowing;
  std::function<void()> showPopup;

  ReachabilityProbe& reachability() { return probe_; }

  void start();
  void stop();
  bool running() const { return timer_.running(); }

 private:
  void probe(std::uint64_t run);
  void answered(std::uint64_t run, bool reachable);

  detail::LivenessTimer timer_;
  ReachabilityProbe probe_;
};

}  // namespace tolvi::gamenet
