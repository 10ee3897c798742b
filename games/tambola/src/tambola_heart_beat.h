#pragma once
// The heartbeat monitor: from each connect event it pings the server with "HB" once a second
// (real time), times the replies, counts missed and slow replies, and gives up past its limits or
// when the device reports no network: "Slow Internet...", the connection closed by force, the
// no-internet popup; the connection's watchdog then reopens the link within 2 s. A thin owner of
// the kit's graded heartbeat (tolvi/gamenet/graded_heartbeat.h) with Tambola's settings.
//
// Rules:
// - First ping `firstRequestDelay` s after the start, then one every `PING_INTERVAL` s; after
//   each interval the limits first (a count above `totalErrorCounter` or
//   `totalbadDelayCounter` gives up), then the missed count: +1 without a reply; a reply clears
//   it below 5 and lowers it by one from 5 on.
// - Grading with `PongTimer` p0..p4 (ms): p0 <= d < p1 clears the slow count; the two middle
//   bands lower a positive one by one; p3 <= d < p4 and d > p4 add one; d < p0 and d = p4 change
//   nothing. Replies are not graded while 1 to 4 are missing; the two newest delays are kept.
// - There is no network indicator; the bands only feed the slow count and the log.
// - Both counts are 0 at every start; a disconnect event ends the loop at its next step.

#include <cstdint>
#include <vector>

#include "tolvi/core/engine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/graded_heartbeat.h"

namespace Tambola {

class HeartBeat : public tolvi::core::SingleComponent<HeartBeat, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr const char* kSlowInternet = "Slow Internet...";

  HeartBeat();

  static HeartBeat* instance() { return current(); }

  // Declared first: the fields below name its state.
  tolvi::gamenet::GradedHeartbeat heartbeat{tolvi::core::Engine::current()};

  bool checkInternetWithHeartBeat = true;
  bool& needToCheckInternet = heartbeat.mayGoOn;
  static inline bool isPongReceived = false;
  int& errorCounter = heartbeat.missed;
  int& badDelayCounter = heartbeat.slow;
  std::int64_t& pingTime = heartbeat.pingTime;
  std::int64_t& pongTime = heartbeat.pongTime;
  std::int64_t& timeDelay = heartbeat.lastDelay;
  std::vector<std::int64_t>& timeDelayList = heartbeat.delays;
  int PING_INTERVAL = 1;
  int firstRequestDelay = 2;
  int totalErrorCounter = 4;
  int totalbadDelayCounter = 4;
  std::vector<int>& PongTimer = heartbeat.settings.grading.thresholds;

  void CheckInternetWithPINGPONG();
  void OnReceiveHB();
  void NoInternetConnection();

 protected:
  void onWake() override;

 private:
  void configure();
  void giveUp();
};

}  // namespace Tambola
