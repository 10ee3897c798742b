#pragma once
// Solitaire's heartbeat monitor, a graded heartbeat restarted with every new connection: it
// sends HEART_BEATS once per interval, times the server's answer, shows the link's quality on the
// network indicator, counts slow and missed answers, shows the reconnection overlay while
// answers are missing, and past its limits closes the connection and reconnects. In HTTP mode a
// reachability probe takes the heartbeat's place and past the limits it only stops. It also owns
// the no-internet popup's open and close. A thin owner of the kit's graded heartbeat
// (tolvi/gamenet/graded_heartbeat.h, where the rules of a run are written).
//
// Rules:
// - Real time: the first ping or probe `firstRequestDelay` after monitoring starts, then one
//   every `PING_INTERVAL` (also the probe's timeout). The HTTP mode wins when both are chosen;
//   neither: an error line and nothing monitored.
// - After each interval the limits come first: a slow count above `totalbadDelayCounter` or a
//   missed count above `totalErrorCounter` ends monitoring; the heartbeat mode then shows the
//   overlay, closes the socket and runs `ReconnectionOnSlowInternet`.
// - Any answer since the last ping counts for it: the overlay hides; a missed count below 4 is
//   cleared, one of 4 or more lowered by one. A miss adds one, shows the overlay and the miss look
//   (1 normal1, 2 normal2, 3 bad with the overlay again, 4 bad).
// - Grading (held while 1 to 4 answers are missing; of the last two delays the newest) by the
//   five thresholds P0..P4 of `PongTimer`: P0 <= t < P1 good (slow count 0, the no-internet OK
//   button usable), P1 <= t < P3 normal1 and normal2 (a positive slow count lowered by one),
//   P3 <= t < P4 low and t > P4 very low (slow count + 1); below P0 and exactly P4 nothing.
// - The probe's target is `pingUrlForInternet`; when that is empty, the game server's own host.

#include <cstdint>
#include <string>
#include <vector>

#include "solitaire_table.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/graded_heartbeat.h"

namespace Solitaire {

class Solitaire_InternetHandler
    : public tolvi::core::SingleComponent<Solitaire_InternetHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  Solitaire_InternetHandler();

  static Solitaire_InternetHandler* Inst() { return current(); }
  // The device reports a network.
  static bool IsInternetConnection();

  // The running check; declared first, as the fields below name its state.
  tolvi::gamenet::GradedHeartbeat heartbeat{tolvi::core::Engine::current()};

  static inline bool isInternetPopupOpened = false;
  static inline bool isPongReceived = false;
  bool checkInternetWithAPI = false;
  bool checkInternetWithHeartBeat = true;
  bool& needToCheckInternet = heartbeat.mayGoOn;
  std::string pingUrlForInternet;
  int& errorCounter = heartbeat.missed;
  int& badDelayCounter = heartbeat.slow;
  std::int64_t& pingTime = heartbeat.pingTime;
  std::int64_t& requestTime = heartbeat.requestTime;
  std::int64_t& timeDelay = heartbeat.lastDelay;
  std::int64_t& pongTime = heartbeat.pongTime;
  int PING_INTERVAL = 1;
  int firstRequestDelay = 2;
  int totalErrorCounter = 4;
  int totalbadDelayCounter = 4;
  std::vector<int>& PongTimer = heartbeat.settings.grading.thresholds;
  std::vector<std::int64_t>& timeDelayList = heartbeat.delays;
  // The look last given to the indicator.
  NetworkLook shownLook = NetworkLook::None;

  SolitaireTable* table = &SolitaireTable::none();

  void CheckInternetWithPINGPONG();
  void StopCheckInternet();
  void Show_NoInternetPopUp();
  void CloseNoInternetPopUp();
  void HeartBeatRes();
  void SendPing();
  void OnReceiveHB();
  void InternetStatusShow();
  void SetInternetStatus(std::int64_t TimeDuration);
  void SetNetWorkIndiCatorOnError(int _errorCounter);

 protected:
  void onWake() override;

 private:
  void configure();
  void show(NetworkLook look);
  void autoReconnect();
};

}  // namespace Solitaire
