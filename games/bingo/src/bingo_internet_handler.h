#pragma once
// The heartbeat monitor: on every connect it runs the HEART_BEAT heartbeat or the reachability
// probe (scene switches), grades each reply delay into the network indicator's five bands,
// counts missed and slow replies, and past the limits shows the loader, closes the connection
// and reopens it. It also owns the no-internet path of the watchdog. A thin owner of the kit's
// graded heartbeat (tolvi/gamenet/graded_heartbeat.h) with Bingo's settings.
//
// Rules:
// - Real time. Heartbeat: the first ping 2 s after the connect (whatever `firstRequestDelay`
//   holds), then one each `pingInterval`; each judgement tests the limits first (slow or missed
//   count at 6 or more: loader, close, `ReconnectOnSlowInternet`), then the pong (loader hidden;
//   a missed count below 3 becomes 0, else it falls by one) or the miss (+1, loader, indicator
//   by the count).
// - Probe: the first GET after `firstRequestDelay`, a timeout of `pingInterval` s; the limits
//   are "more than 6" and tested before each GET; past them the probe closes and reopens the
//   connection as the heartbeat does. A success clears a missed count below 4 and lowers it by
//   one from 4; a connection error or an HTTP error adds one; a data-processing error nothing.
// - Grading: nothing while no delay is kept or 1 to 4 replies are missing; three delays drop the
//   oldest. Bands over p0..p4 of `pongTimer`: p0 <= d < p1 good (slow count 0); p1 <= d < p2
//   normal 1 and p2 <= d < p3 normal 2 (the slow count falls by one, never below 0); p3 <= d < p4
//   low and d > p4 bad (+1); d < p0 and d = p4 change nothing. Fewer than five bounds: logged,
//   not graded.
// - The probe's target is `pingUrlForInternet`, by default the game server's own host.
// - No-internet path: once while the popup shows; the counts cleared, the no-internet look, the
//   routines stopped, the connection closed, the winner screen, score board, no-opponent and
//   alert popups hidden, the table reset and the popup shown, the 2-s watchdog restarted.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tolvi/core/engine.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/graded_heartbeat.h"
#include "tolvi/ui/image.h"

namespace Bingo {

// The network indicator's looks.
enum class NetworkLook { None, Good, Normal1, Normal2, Low, Bad, NoInternet };

class Bingo_InternetHandler
    : public tolvi::core::SingleComponent<Bingo_InternetHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  static constexpr double kHeartbeatFirstDelay = 2;
  static constexpr int kClearMissedBelow = 3;
  static constexpr int kProbeClearMissedBelow = 4;

  Bingo_InternetHandler();

  static Bingo_InternetHandler* Inst() { return current(); }

  // The running routine; declared first, as the fields below name its state.
  tolvi::gamenet::GradedHeartbeat heartbeat{tolvi::core::Engine::current()};

  bool checkInternetWithAPI = false;
  bool checkInternetWithHeartBeat = true;
  bool& needToCheckInternet = heartbeat.mayGoOn;
  static inline bool isInternetPopupOpened = false;
  static inline bool isPongReceived = false;
  tolvi::core::Ref<tolvi::ui::Image> networkIcone;
  std::shared_ptr<tolvi::ui::Sprite> goodSprite, normal1Sprite, normal2Sprite, lowSprite, badSprite, noInternetSprite;
  std::string pingUrlForInternet;
  int& _errorCounter = heartbeat.missed;
  int& _badDelayCounter = heartbeat.slow;
  std::int64_t& pingTime = heartbeat.pingTime;
  std::int64_t& requestTime = heartbeat.requestTime;
  std::int64_t& pongTime = heartbeat.pongTime;
  std::int64_t& timeDelay = heartbeat.lastDelay;
  int pingInterval = 1;
  int firstRequestDelay = 2;
  int totalErrorCounter = 6;
  int totalBadDelayCounter = 6;
  std::vector<int>& pongTimer = heartbeat.settings.grading.thresholds;
  std::vector<std::int64_t>& timeDelayList = heartbeat.delays;
  // The look last given to the indicator.
  NetworkLook shownLook = NetworkLook::None;

  void CheckInternetWithPingPong();
  void StopCheckInternet();
  void SendPing();
  void OnReceiveHB();
  void ShowNointernetpopup();
  void CloseNointernetpopupss();
  void SetNetWorkIndiCatorOnError(int errorCounter);
  void InternetStatusShow();
  void SetInternetStatus(std::int64_t timeDuration);
  bool networkAvailable() const;

 protected:
  void onWake() override;

 private:
  void configure();
  void pastLimits();
  void logProbe(tolvi::gamenet::ProbeVerdict verdict, const tolvi::http::Request& request);
  void show(NetworkLook look);
};

}  // namespace Bingo
