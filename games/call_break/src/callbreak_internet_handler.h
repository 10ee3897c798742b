#pragma once
// The heartbeat monitor: for every connection it runs one check, the socket heartbeat (HEART_BEAT
// requests timed by their acknowledgements) or the reachability probe (HTTP GETs to a ping URL),
// grades each reply delay into five latency bands for the network indicator, shows the
// no-internet state when the device reports no network, and asks the connection to reconnect
// when the missed or the slow replies pass their limits.
//
// Rules:
// - Every wait is real time, so a changed game time scale does not change the rhythm. Delays are
//   Unix milliseconds of the device clock.
// - Latency bands with the thresholds P0..P4 of `PongTimer` (milliseconds, rising):
//   P0 <= d < P1 good (slow count 0); P1 <= d < P2 normal 1; P2 <= d < P3 normal 2;
//   P3 <= d < P4 low (slow count + 1); d > P4 bad (slow count + 1); d < P0 or d = P4 change
//   nothing. A reply in either middle band lowers the slow count by one (never below zero) and
//   leaves the missed count alone, so a link that recovers slowly earns its way back.
// - `PongTimer` needs five thresholds; with fewer the replies are logged and not graded.
// - The probe's target is `pingUrlForInternet` from the scene's settings; when that is empty, the
//   game server's own host (https://<host>/). There is no third-party default.
// - The two static flags belong to the live monitor: a monitor that wakes starts them false.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "callbreak_table.h"
#include "tolvi/core/single_component.h"
#include "tolvi/core/ref.h"
#include "tolvi/ui/image.h"

namespace MarloGamesCallBreak {

// The picture the network indicator shows.
enum class NetworkIndicator { None, Good, Normal1, Normal2, Low, Bad, NoInternet };

class CallBreak_InternetHandler
    : public tolvi::core::SingleComponent<CallBreak_InternetHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  static CallBreak_InternetHandler* Inst() { return current(); }

  static inline bool isInternetPopupOpened = false;
  static inline bool isPongReceived = false;
  bool isInternetDisconnected = false;
  bool checkInternetWithAPI = false;
  bool checkInternetWithHeartBeat = false;
  bool needToCheckInternet = false;
  tolvi::core::Ref<tolvi::ui::Image> networkIcone;
  std::shared_ptr<tolvi::ui::Sprite> goodSprite, normal1Sprite, normal2Sprite, lowSprite, badSprite,
      noInternetSprite;
  std::string pingUrlForInternet;
  int badDelayCounter = 0;
  int errorCounter = 0;
  std::int64_t pingTime = 0, requestTime = 0, pongTime = 0, timeDelay = 0;
  int PING_INTERVAL = 1;  // seconds; also the probe's timeout
  int firstRequestDelay = 2;
  int totalErrorCounter = 6;
  int totalbadDelayCounter = 6;
  tolvi::core::RoutineHandle pingPongWithAPICorotine, pingPongWithHeartBeatCorotine;
  std::vector<int> PongTimer;
  std::vector<std::int64_t> timeDelayList;
  // The picture last given to the indicator.
  NetworkIndicator shownIndicator = NetworkIndicator::None;

  CallBreak_Table* table = &CallBreak_Table::none();

  void CheckInternetWithPINGPONG();
  void StopCheckInternet();
  void SendPing();
  void OnReceiveHB();
  void InternetstatusShow();
  void SetInternetStatus(std::int64_t Timeduration);
  void SetNetWorkIndiCatorOnError(int errorCounter);
  void Show_Nointernetpopup();
  void Close_Nointernetpopup();
  bool IsInternetConnection() const;

 protected:
  void onWake() override;

 private:
  tolvi::core::Routine PingPongWithHeartBeat();
  tolvi::core::Routine PingPongWithAPI();
  std::int64_t now() const;
  // False, having logged or shown the no-internet state, when a check must not go on.
  bool mayCheck();
  bool pastLimits() const;
  void reconnectPastLimits();
  void replyInTime();
  void show(NetworkIndicator indicator);
};

}  // namespace MarloGamesCallBreak
