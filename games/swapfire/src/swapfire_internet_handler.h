#pragma once
// The heartbeat monitor: on every connect attempt it runs the HEART_BEAT heartbeat or the
// reachability probe (scene switches, both off by default), counts missed and slow replies and
// past the limits makes the connection close and reopen. It owns the no-internet popup. A thin
// owner of the kit's graded heartbeat with Swapfire's settings; no network indicator.
//
// Rules:
// - Real time: the first ping after `firstRequestDelay` (2 s), then every `PING_INTERVAL` (1 s).
//   Each judgement tests the limits first (slow count above `totalbadDelayCounter` or missed
//   count above `totalErrorCounter`: `ReconnectOnSlowInternet`), then the reply (a missed count
//   below 4 becomes 0, else it falls by one) or the miss (+1).
// - Grading: nothing while no delay is kept or 1 to 4 replies are missing; more than two delays
//   drop the oldest. P0 <= d < P1 clears the slow count, the two middle bands keep it, P3 <= d <
//   P4 and d > P4 add one; below P0 and exactly P4 nothing.
// - A reply is the acknowledgement or a message with "en" HEART_BEAT (timed), or the bare
//   HEART_BEAT event (the flag only).
// - The probe, when on, takes the heartbeat's place with the same limits; its target is
//   `pingUrlForInternet`, by default the game server's own host.
// - No-internet path: once while the popup shows; the counts cleared, the connecting screen
//   hidden and the popup shown, the loops stopped, the connection closed and reset, the watchdog
//   restarted.

#include <cstdint>
#include <string>
#include <vector>

#include "tolvi/core/engine.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/graded_heartbeat.h"

namespace Swapfire {

class Swapfire_InternetHandler
    : public tolvi::core::SingleComponent<Swapfire_InternetHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr int kClearMissedBelow = 4;

  Swapfire_InternetHandler();

  static Swapfire_InternetHandler* Inst() { return current(); }

  // The running loop; declared first, as the fields below name its state.
  tolvi::gamenet::GradedHeartbeat heartbeat{tolvi::core::Engine::current()};

  bool checkInternetWithAPI = false;
  bool checkInternetWithHeartBeat = false;
  std::string pingUrlForInternet;
  int firstRequestDelay = 2;
  int PING_INTERVAL = 1;
  int totalErrorCounter = 6;
  int totalbadDelayCounter = 6;
  std::vector<int>& PongTimer = heartbeat.settings.grading.thresholds;
  int& errorCounter = heartbeat.missed;
  int& badDelayCounter = heartbeat.slow;
  bool& needToCheckInternet = heartbeat.mayGoOn;
  static inline bool isPongReceived = false;
  static inline bool isInternetPopupOpened = false;
  std::int64_t& pingTime = heartbeat.pingTime;
  std::int64_t& requestTime = heartbeat.requestTime;
  std::int64_t& pongTime = heartbeat.pongTime;
  std::int64_t& timeDelay = heartbeat.lastDelay;
  std::vector<std::int64_t>& timeDelayList = heartbeat.delays;
  tolvi::core::Ref<tolvi::core::Object> noInternetPopup;

  void CheckInternetWithPINGPONG();
  void StopCheckInternet();
  void SendPing();
  void OnReceiveHB();
  void InternetstatusShow();
  void SetNetWorkIndiCatorOnError(int count);
  void Show_Nointernetpopup();
  void Close_Nointernetpopup();
  void HideNoInternetPopup();
  bool networkAvailable() const;

 protected:
  void onWake() override;

 private:
  void configure();
  void pastLimits();
};

}  // namespace Swapfire
