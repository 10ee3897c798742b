#pragma once
// Chess's heartbeat monitor, a graded heartbeat: while a connection exists it sends "HB" once per
// ping interval, times the server's "HB" reply, shows the link's quality on the network indicator,
// counts slow and missed replies, shows the loading panel while a reply is missing, and past its
// limits closes the connection and opens a new one. It also owns the no-internet popup's state.
// A thin owner of the kit's graded heartbeat (tolvi/gamenet/graded_heartbeat.h, where the rules of
// a run are written) with Chess's settings.
//
// Rules:
// - Every wait is real time. The heartbeat mode waits a fixed 2 s before its first ping (the
//   HTTP mode waits `firstRequestDelay`), then pings every `pingInterval`.
// - After each interval the limits come first: a slow count above `totalBadDelayCounter` or a
//   miss count of `totalErrorCounter` or more shows the loading panel, closes the connection,
//   resets the table and opens a new connection at once. The HTTP mode does the same when a count
//   passes its limit (above either).
// - A reply in time hides the loading panel; a miss count below 4 becomes 0, one of 4 or more is
//   lowered by one. A miss adds one, shows the loading panel and the miss look (1 normal1,
//   2 normal2, 3 and 4 bad).
// - Only "HB" messages are timed and graded; the acknowledgement and the server's "HEART_BEAT"
//   event only count as a reply. Grading is held while 1 to 4 replies are missing; of the last two
//   delays the newest is graded by the thresholds p0..p4 of `pongTimer`: p0 <= d < p1 good (slow
//   count 0, the no-internet popup's OK button usable), p1 <= d < p3 normal1 and normal2 (a
//   positive slow count lowered by one), p3 <= d < p4 low and d > p4 bad (slow count + 1); below
//   p0 and exactly p4 nothing.
// - The no-internet popup opens once (the connection closed, both counts 0); closing it reconnects
//   unless the tutorial shows.
// - The HTTP probe's target is `pingUrlForInternet`; when that is empty, the game server's own
//   host. There is no third-party default.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chess_table.h"
#include "tolvi/core/engine.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/graded_heartbeat.h"
#include "tolvi/ui/image.h"

namespace Quick_Classic {

// The pictures of the network indicator.
enum class NetworkLook { None, Good, Normal1, Normal2, Low, Bad, NoInternet };

class Chess_InternetHandler
    : public tolvi::core::SingleComponent<Chess_InternetHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  Chess_InternetHandler();

  static Chess_InternetHandler* Inst() { return current(); }
  // The device reports a network.
  static bool IsInternetAvailable();

  // The running check; declared first, as the fields below name its state.
  tolvi::gamenet::GradedHeartbeat heartbeat{tolvi::core::Engine::current()};

  static inline bool IsInternetPopupOpened = false;
  static inline bool IsPongReceived = false;
  bool checkInternetWithAPI = false;
  bool checkInternetWithHeartBeat = true;
  bool& needToCheckInternet = heartbeat.mayGoOn;
  bool IsInternetDisconnected = false;
  tolvi::core::Ref<tolvi::ui::Image> networkIcon;
  std::shared_ptr<tolvi::ui::Sprite> goodSprite, normal1Sprite, normal2Sprite, lowSprite, badSprite, noInternetSprite;
  std::string pingUrlForInternet;
  int& badDelayCounter = heartbeat.slow;
  int& errorCounter = heartbeat.missed;
  std::int64_t& pingTime = heartbeat.pingTime;
  std::int64_t& requestTime = heartbeat.requestTime;
  std::int64_t& timeDelay = heartbeat.lastDelay;
  std::int64_t& pongTime = heartbeat.pongTime;
  int pingInterval = 1;       // seconds; also the HTTP timeout
  int firstRequestDelay = 2;  // seconds, the HTTP mode only
  int totalErrorCounter = 6;
  int totalBadDelayCounter = 6;
  std::vector<int>& pongTimer = heartbeat.settings.grading.thresholds;
  std::vector<std::int64_t>& timeDelayList = heartbeat.delays;
  // The look last given to the indicator.
  NetworkLook shownLook = NetworkLook::None;

  ChessTable* table = &ChessTable::none();

  void CheckInternetWithPingPong();
  void StopCheckInternet();
  void SendPing();
  void HeartBeatExpectAcknowledgement(const std::string& expectAcknowledgement);
  void OnReceiveHB();
  void InternetStatusShow();
  void SetInternetStatus(std::int64_t timeDuration);
  void SetNetWorkIndicatorOnError(int errorCounter);
  void ShowNoInternetPopUp();
  void CloseNoInternetPopUp();

 protected:
  void onWake() override;

 private:
  // The kit's settings from the fields above, for the check about to start.
  void configure();
  void reconnectPastLimits();
  void show(NetworkLook look);
};

}  // namespace Quick_Classic
