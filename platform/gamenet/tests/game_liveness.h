#pragma once
// Several games' own liveness settings, as their games configure the kit (docs/gamenet_liveness.md
// holds the whole table). The tests use them to show the kit expresses each rule as data.

#include <vector>

#include "tolvi/gamenet/graded_heartbeat.h"
#include "tolvi/gamenet/latency_bands.h"
#include "tolvi/gamenet/miss_counter.h"
#include "tolvi/gamenet/reconnect_watchdog.h"
#include "tolvi/gamenet/signal_monitor.h"

namespace tolvi::gamenet::testing {

// The pictures of the indicator, as a game numbers them.
enum Look { Good, Normal1, Normal2, Low, Bad, NoNetwork };

// Call Break (also Pool Rummy, Solitaire, Dominoes, Bingo): P0 <= d < P1 good, the middle bands
// lower a slow count, P3 <= d < P4 low and d > P4 bad add one; d < P0 and d = P4 are no band.
inline LatencyBands callBreakBands(std::vector<int> thresholds = {0, 200, 400, 600, 900}) {
  return {std::move(thresholds),
          {{atLeast(0), below(1), Good, SlowCount::Clear, ""},
           {atLeast(1), below(2), Normal1, SlowCount::LowerByOne, ""},
           {atLeast(2), below(3), Normal2, SlowCount::LowerByOne, " very Avarage Network "},
           {atLeast(3), below(4), Low, SlowCount::AddOne, "  Low  Network "},
           {above(4), std::nullopt, Bad, SlowCount::AddOne, "  very Low  Network "}}};
}

// Chess: as Call Break, but the middle bands keep a slow count.
inline LatencyBands chessBands(std::vector<int> thresholds) {
  LatencyBands bands = callBreakBands(std::move(thresholds));
  bands.bands[1].slow = SlowCount::Keep;
  bands.bands[2].slow = SlowCount::Keep;
  return bands;
}

// Snakes and Ladders: four thresholds; t0 <= d < t1 good, t1 < d < t2 average, t2 < d < t3 low,
// d > t3 very low; below t0 and exactly t1, t2 or t3 are no band.
inline LatencyBands snakesBands(std::vector<int> thresholds) {
  return {std::move(thresholds),
          {{atLeast(0), below(1), 0, SlowCount::Clear, ""},
           {above(1), below(2), 1, SlowCount::LowerByOne, ""},
           {above(2), below(3), 2, SlowCount::AddOne, ""},
           {above(3), std::nullopt, 3, SlowCount::AddOne, ""}}};
}

// Poker, Ludo and the online Teen Patti table: four colours (or bars) for T0 <= d < T4, and the
// no-network look below T0 and from T4 on.
inline LatencyBands colourBands(std::vector<int> thresholds) {
  return {std::move(thresholds),
          {{atLeast(0), below(1), 0},
           {atLeast(1), below(2), 1},
           {atLeast(2), below(3), 2},
           {atLeast(3), below(4), 3},
           {std::nullopt, below(0), NoNetwork},
           {atLeast(4), std::nullopt, NoNetwork}}};
}

// Graded heartbeats (socket).
inline GradedHeartbeatSettings callBreakHeartbeat() {
  GradedHeartbeatSettings s;
  s.grading = callBreakBands();
  s.missedToGiveUp = 7;  // "more than 6"
  s.slowToGiveUp = 7;
  return s;
}
inline GradedHeartbeatSettings blackjackHeartbeat() {
  GradedHeartbeatSettings s = callBreakHeartbeat();
  s.missedToGiveUp = 3;  // "more than 2"
  s.slowToGiveUp = 4;    // "more than 3"
  s.clearMissedBelow = 5;
  return s;
}
inline GradedHeartbeatSettings tambolaHeartbeat() {
  GradedHeartbeatSettings s = callBreakHeartbeat();
  s.missedToGiveUp = 5;  // "more than 4"
  s.slowToGiveUp = 5;
  s.clearMissedBelow = 5;
  return s;
}
inline GradedHeartbeatSettings chessHeartbeat() {
  GradedHeartbeatSettings s = callBreakHeartbeat();
  s.grading = chessBands({0, 200, 400, 600, 900});
  s.missedToGiveUp = 6;  // "at least 6"
  s.slowToGiveUp = 7;
  return s;
}
inline GradedHeartbeatSettings bingoHeartbeat() {
  GradedHeartbeatSettings s = callBreakHeartbeat();
  s.missedToGiveUp = 6;  // "at least 6"
  s.slowToGiveUp = 6;
  s.clearMissedBelow = 3;
  return s;
}
inline GradedHeartbeatSettings snakesHeartbeat() {
  GradedHeartbeatSettings s = callBreakHeartbeat();
  s.grading = snakesBands({0, 200, 400, 600});
  s.holdGradingTo = 5;  // below the miss limit of 6
  return s;
}

// Signal monitors.
inline SignalMonitorSettings teenPattiSignal() {  // PingPongCallingTime 1, NetworkPingTime 3, MaxPingCounter 2
  SignalMonitorSettings s;
  s.clock = core::ClockKind::Game;
  s.firstDelay = 1;
  s.interval = 1;
  s.checkAfter = 0;
  s.pingsPerMiss = 3;
  s.missesToLose = 2;
  s.grading = colourBands({0, 100, 200, 400, 1000});
  return s;
}
inline SignalMonitorSettings pokerSignal() {
  SignalMonitorSettings s;
  s.firstDelay = 5;
  s.interval = 1;
  s.checkAfter = 1;
  s.missesToLose = 5;
  s.lostAtOnceWithoutNetwork = true;
  s.keepMissesOnRestart = true;
  s.grading = colourBands({0, 100, 200, 400, 1000});
  return s;
}
inline SignalMonitorSettings ludoSignal() {  // NetworkPingTime 2, MaxPingCounter 2
  SignalMonitorSettings s;
  s.clock = core::ClockKind::Game;
  s.firstDelay = 1;
  s.interval = 2;
  s.checkAfter = 2;
  s.missesToLose = 3;  // "more than 2"
  s.staleReplyDelay = 5000;
  s.grading = colourBands({0, 100, 200, 400, 1000});
  return s;
}

// Miss counters.
inline MissCounterSettings chowkaBaraMisses() {
  MissCounterSettings s;
  s.interval = 3;
  return s;
}
inline MissCounterSettings slicewaveMisses() {
  MissCounterSettings s;
  s.interval = 2;
  return s;
}

// Reconnect watchdogs.
inline ReconnectWatchdogSettings callBreakWatchdog() {
  ReconnectWatchdogSettings s;
  s.firstDelay = 3;
  s.period = 1;
  s.errorsToGiveUp = 6;
  return s;
}
inline ReconnectWatchdogSettings chessWatchdog() {
  ReconnectWatchdogSettings s = callBreakWatchdog();
  s.giveUpOnLaterErrors = false;
  return s;
}
inline ReconnectWatchdogSettings chowkaBaraWatchdog() {
  ReconnectWatchdogSettings s;
  s.firstDelay = 0;
  s.period = 2;
  s.errorsToGiveUp = 3;
  s.giveUpOnLaterErrors = false;
  s.stopAtGiveUp = false;
  return s;
}
inline ReconnectWatchdogSettings ludoWatchdog() {
  ReconnectWatchdogSettings s;
  s.firstDelay = 4;
  s.period = 1;
  s.network = ReconnectWatchdogSettings::Network::WhenReconnectDue;
  return s;
}
inline ReconnectWatchdogSettings bingoWatchdog() {
  ReconnectWatchdogSettings s;
  s.firstDelay = 0;
  s.period = 2;
  s.stopWhenReconnecting = true;
  return s;
}
inline ReconnectWatchdogSettings tambolaWatchdog() {
  ReconnectWatchdogSettings s;
  s.firstDelay = 0;
  s.period = 2;
  s.stopInBackground = true;
  return s;
}
inline ReconnectWatchdogSettings blackjackWatchdog() {
  ReconnectWatchdogSettings s;
  s.firstDelay = 0;
  s.period = 2;
  s.stopInBackground = true;
  s.restartOnReturn = true;
  return s;
}

}  // namespace tolvi::gamenet::testing
