#pragma once
// Dominoes's heartbeat monitor, a graded heartbeat on the kit (tolvi/gamenet/graded_heartbeat.h)
// with the game's settings: every wait is real time; the first "HEART_BEAT" leaves
// `firstRequestDelay` after each connect, then one every `PING_INTERVAL`.
//
// Rules:
// - After each wait the limits come first: a slow count above `totalbadDelayCounter` or a missed
//   count above `totalErrorCounter` logs both counts and closes the connection and starts it
//   again. Then a reply takes a missed count below 4 to 0 and lowers a larger one by one; no
//   reply adds one miss and shows its look (1 normal1, 2 normal2, 3 and 4 bad).
// - While 1 to 4 replies are missing nothing is graded. Of the last two delays the newest is
//   graded by the five thresholds T0..T4 of `PongTimer`: T0 <= d < T1 good (slow count 0),
//   T1 <= d < T2 normal1 and T2 <= d < T3 normal2 (a positive slow count lowered by one),
//   T3 <= d < T4 low and d > T4 very low (slow count + 1, logged); below T0 and exactly T4
//   nothing.
// - No network at a ping step: both counts 0, the no-network picture, the connection closed and
//   started again (its poll shows the no-internet panel until a network is back).

#include <cstdint>
#include <memory>
#include <vector>

#include "tolvi/core/engine.h"
#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/graded_heartbeat.h"
#include "tolvi/ui/image.h"

namespace Dominoes {

enum class NetworkLook { None, Good, Normal1, Normal2, Low, Bad, NoInternet };

class DominoesInternetHandler
    : public tolvi::core::SingleComponent<DominoesInternetHandler, tolvi::core::InstancePolicy::LastWins> {
 public:
  DominoesInternetHandler();

  static DominoesInternetHandler* Inst() { return current(); }
  // The device reports a network.
  static bool IsInternetConnection();

  // The running check; declared first, as the fields below name its state.
  tolvi::gamenet::GradedHeartbeat heartbeat{tolvi::core::Engine::current()};

  bool& needToCheckInternet = heartbeat.mayGoOn;
  tolvi::core::Ref<tolvi::ui::Image> networkIcone;
  std::shared_ptr<tolvi::ui::Sprite> goodSprite, normal1Sprite, normal2Sprite, lowSprite, badSprite, noInternetSprite;
  int& badDelayCounter = heartbeat.slow;
  int& errorCounter = heartbeat.missed;
  std::int64_t& pingTime = heartbeat.pingTime;
  std::int64_t& timeDelay = heartbeat.lastDelay;
  std::int64_t& pongTime = heartbeat.pongTime;
  int PING_INTERVAL = 1;
  int firstRequestDelay = 2;
  int totalErrorCounter = 6;
  int totalbadDelayCounter = 6;
  std::vector<int>& PongTimer = heartbeat.settings.grading.thresholds;
  std::vector<std::int64_t>& timeDelayList = heartbeat.delays;
  static inline bool isPongReceived = false;
  // The look last given to the indicator.
  NetworkLook shownLook = NetworkLook::None;

  void CheckInternetWithHEARTBEAT();
  void StopCheckInternet();
  void SendPing();
  void OnReceiveHB();
  void InternetstatusShow();
  void SetInternetStatus(std::int64_t delay);
  void SetNetWorkIndiCatorOnError(int missed);
  void Show_Nointernetpopup();
  void Close_Nointernetpopup();

 private:
  void restartConnection();
  void show(NetworkLook look);
};

}  // namespace Dominoes
