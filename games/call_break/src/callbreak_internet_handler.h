#pragma once
// The heartbeat monitor: for every connection it runs one check, the socket heartbeat (HEART_BEAT
// requests timed by their acknowledgements) or the reachability probe (HTTP GETs to a ping URL),
// grades each reply delay into five latency bands for the network indicator, shows the
// no-internet state when the device reports no network, and asks the connection to reconnect
// when the missed or the slow replies pass their limits. A thin owner of the kit's graded
// heartbeat (tolvi/gamenet/graded_heartbeat.h, where the rules of a run are written) with Call
// Break's settings.
//
// Rules:
// - Every wait is real time, so a changed game time scale does not change the rhythm. Delays are
//   Unix milliseconds of the device clock.
// - Latency bands with the thresholds P0..P4 of `PongTimer` (milliseconds, rising):
//   P0 <= d < P1 good (slow count 0); P1 <= d < P2 normal 1; P2 <= d < P3 normal 2;
//   P3 <= d < P4 low (slow count + 1); d > P4 bad (slow count + 1); d < P0 or d = P4 change
//   nothing. A reply in either middle band lowers the slow count by one (never below zero) and
//   leaves the missed count alone, so a link that recovers slowly earns its way back.
// - The limits: a count above `totalErrorCounter` or `totalbadDelayCounter` ends the check and
//   reconnects. A reply in time clears a missed count below 4 and lowers it by one from 4 on;
//   while 1 to 4 replies are missing, replies are not graded (the miss picture holds).
// - `PongTimer` needs five thresholds; with fewer the replies are logged and not graded.
// - The probe's target is `pingUrlForInternet` from the scene's settings; when that is empty, the
//   game server's own host (https://<host>/). There is no third-party default.
// - The two static flags belong to the live monitor: a monitor that wakes starts them false. The
//   reply flag `isPongReceived` is the one the kit judges.
// - The counts, times and delays below are the kit heartbeat's own state under their names here.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "callbreak_table_popups.h"
#include "callbreak_table_score_board.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/graded_heartbeat.h"
#include "tolvi/ui/image.h"

namespace MarloGamesCallBreak {

// The picture the network indicator shows.
enum class NetworkIndicator { None, Good, Normal1, Normal2, Low, Bad, NoInternet };

class CallBreak_InternetHandler
    : public tolvi::core::SingleComponent<CallBreak_InternetHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  CallBreak_InternetHandler();

  static CallBreak_InternetHandler* Inst() { return current(); }

  // The running check; declared first, as the fields below name its state.
  tolvi::gamenet::GradedHeartbeat heartbeat{tolvi::core::Engine::current()};

  static inline bool isInternetPopupOpened = false;
  static inline bool isPongReceived = false;
  bool isInternetDisconnected = false;
  bool checkInternetWithAPI = false;
  bool checkInternetWithHeartBeat = false;
  bool& needToCheckInternet = heartbeat.mayGoOn;
  tolvi::core::Ref<tolvi::ui::Image> networkIcone;
  std::shared_ptr<tolvi::ui::Sprite> goodSprite, normal1Sprite, normal2Sprite, lowSprite, badSprite,
      noInternetSprite;
  std::string pingUrlForInternet;
  int& badDelayCounter = heartbeat.slow;
  int& errorCounter = heartbeat.missed;
  std::int64_t& pingTime = heartbeat.pingTime;
  std::int64_t& requestTime = heartbeat.requestTime;
  std::int64_t& pongTime = heartbeat.pongTime;
  std::int64_t& timeDelay = heartbeat.lastDelay;
  int PING_INTERVAL = 1;  // seconds; also the probe's timeout
  int firstRequestDelay = 2;
  int totalErrorCounter = 6;
  int totalbadDelayCounter = 6;
  std::vector<int>& PongTimer = heartbeat.settings.grading.thresholds;
  std::vector<std::int64_t>& timeDelayList = heartbeat.delays;
  // The picture last given to the indicator.
  NetworkIndicator shownIndicator = NetworkIndicator::None;

  // The parts of the table the monitor reaches; never null (the network attaches the scene's).
  CallBreak_TableScoreBoard* board = &CallBreak_TableScoreBoard::none();
  CallBreak_TablePopups* popups = &CallBreak_TablePopups::none();

  // What the monitor asks of the game connection: the scene's, which the network attaches (until
  // then a ping or a reconnect does nothing and the state reads "").
  class Connection {
   public:
    virtual ~Connection() = default;
    // HEART_BEAT, acknowledged by the connection's `HeartBeatAcknowledgement`.
    virtual void SendPing() {}
    virtual std::string SocketStateName() { return {}; }
    virtual void ReconnectOnSlowInternet() {}
    virtual void ForcefullyCloseSocket() {}
    virtual void ResetAllGameDataCloseSocket() {}
    virtual void CheckSocketConnectedAlltime() {}
  };
  Connection* connection = &noConnection;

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
  // The kit's settings from the fields above, for the check about to start.
  void configure();
  void reconnectPastLimits();
  void logProbe(tolvi::gamenet::ProbeVerdict verdict, const tolvi::http::Request& request);
  void show(NetworkIndicator indicator);

  static inline Connection noConnection;
};

}  // namespace MarloGamesCallBreak
