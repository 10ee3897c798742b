#pragma once
// Pool Rummy's heartbeat monitor, a graded heartbeat: from each connection attempt it pings the
// server every second (after a first 2 s), times each "HEART_BEAT" reply, shows the link's
// quality on the network indicator, counts missed and slow replies, and past either limit shows
// the busy indicator and disconnects, so that the reconnect watchdog builds a new connection. A
// thin owner of the kit's graded heartbeat (tolvi/gamenet/graded_heartbeat.h) with Pool Rummy's
// settings.
//
// Rules:
// - Every wait is real time. Limits: more than `totalErrorCounter` missed or more than
//   `totalbadDelayCounter` slow replies. A reply in time clears a missed count below 4 and lowers
//   one of 4 or more by one.
// - Grading is held while 1 to 4 replies are missing. Of the last two delays the newest is graded
//   by `PongTimer` p0..p4: p0 <= d < p1 good (slow count 0), p1 <= d < p3 normal1 and normal2 (a
//   positive slow count lowered by one), p3 <= d < p4 low and d > p4 bad (slow count + 1); below
//   p0 and exactly p4 nothing.
// - A miss shows the look of the connection attempt count when that is 2 or more, else of the
//   missed count: 1 normal1, 2 normal2, 3 and 4 bad, any other count unchanged.
// - No network during the loop: the connection is closed and the no-internet panel shown, once.

#include <cstdint>
#include <string>
#include <vector>

#include "pool_rummy_table.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/graded_heartbeat.h"

namespace PoolRummy {

class PoolRummy_InterNetHandler
    : public tolvi::core::SingleComponent<PoolRummy_InterNetHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  PoolRummy_InterNetHandler();

  static PoolRummy_InterNetHandler* Inst() { return current(); }
  static bool IsInternetAvailable();

  tolvi::gamenet::GradedHeartbeat heartbeat{tolvi::core::Engine::current()};

  static inline bool isInternetPopupOpened = false;
  static inline bool isPongReceived = false;
  bool& needToCheckInternet = heartbeat.mayGoOn;
  bool isInternetDisconnected = false;
  std::string pingUrlForInternet;
  std::vector<std::int64_t>& timeDelayList = heartbeat.delays;
  std::int64_t& pingTime = heartbeat.pingTime;
  std::int64_t& pongTime = heartbeat.pongTime;
  std::int64_t& timeDelay = heartbeat.lastDelay;
  int PING_INTERVAL = 1;
  int firstRequestDelay = 2;
  int totalErrorCounter = 6;
  int totalbadDelayCounter = 6;
  int& errorCounter = heartbeat.missed;
  int& badDelayCounter = heartbeat.slow;
  int socketConnectionCount = 0;
  std::vector<int>& PongTimer = heartbeat.settings.grading.thresholds;
  int PingCount = 0;
  // The look last given to the indicator (none before the first).
  std::optional<NetworkLook> shownLook;

  PoolRummyTable* table = &PoolRummyTable::none();

  void CheckInternetWithPINGPONG();
  void StopCheckInternet();
  void OnReceiveHB();
  void Show_Nointernetpopup();
  void Close_Nointernetpopup();
  void SetIndicatorFromErrors(int n);

 protected:
  void onWake() override;

 private:
  void show(NetworkLook look);
  void pastLimits();
};

}  // namespace PoolRummy
