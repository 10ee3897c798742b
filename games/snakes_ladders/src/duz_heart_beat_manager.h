#pragma once
// The heartbeat monitor of Snakes and Ladders, the kit's graded heartbeat (real time): 2 s after
// each restart, then every second, a HEART_BEAT request; each reply's delay graded by the scene's
// four thresholds t0..t3 for the network indicator: t0 <= d < t1 good, t1 < d < t2 average,
// t2 < d < t3 low, d > t3 very low (below t0 and exactly t1, t2, t3: nothing). Low and very low
// count as slow; good and average lower the slow count by one.
//
// Rules:
// - A reply is graded only while the miss count is 0 or at least `totalErrorCounter`; a reply in
//   time takes a miss count below 4 to 0 and lowers a larger one by 1.
// - More than `totalErrorCounter` misses or more than `totalbadDelayCounter` slow replies: the
//   monitor stops and the game manager's `ResetGame` builds a new connection.
// - No network at a step: the no-internet panel shows and the run ends. A server popup stops the
//   pings (`needToCheckInternet`) until the next restart.

#include <cstdint>

#include "tolvi/core/engine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/graded_heartbeat.h"

namespace DUZ_MARLO_TOLVI {

class DUZ_MARLO_TOLVI_HeartBeatManager
    : public tolvi::core::SingleComponent<DUZ_MARLO_TOLVI_HeartBeatManager, tolvi::core::InstancePolicy::LastWins> {
 public:
  DUZ_MARLO_TOLVI_HeartBeatManager();

  tolvi::gamenet::GradedHeartbeat heartbeat{tolvi::core::Engine::current()};
  std::int64_t& pingTime = heartbeat.pingTime;
  bool& needToCheckInternet = heartbeat.mayGoOn;
  int& errorCounter = heartbeat.missed;
  int& badDelayCounter = heartbeat.slow;

  bool checkInternetWithHeartBeat = true;
  int PING_INTERVAL = 1;
  double firstRequestDelay = 2;
  int totalErrorCounter = 6;
  int totalbadDelayCounter = 6;

  bool isPongReceived() { return heartbeat.replied(); }

  void CheckInternetWithPINGPONG();
  void StopCheckInternet();
  void SendPing();
  void OnReceiveHB();

 private:
  void Configure();
};

}  // namespace DUZ_MARLO_TOLVI
