#pragma once
// Blackjack's heartbeat monitor, the kit's graded heartbeat (tolvi/gamenet/graded_heartbeat.h)
// with Blackjack's settings: after every fresh connect it waits `firstRequestDelay` seconds, then
// pings {"data":{"message":"PING"}} every `PING_INTERVAL` seconds, all in real time.
//
// Rules:
// - Grading by the scene's five `PongTimer` limits P0 < ... < P4: P0 <= T < P1 fast (the slow
//   count cleared), P1 <= T < P3 medium (the slow count lowered by one), P3 <= T < P4 and T > P4
//   bad (the slow count up by one); T < P0 and T = P4 change nothing. No reply is graded while 1
//   to 4 replies are missing; a reply in time clears a missed count below 5, else lowers it.
// - A missed reply shows the missed count: 1 fast, 2 medium, 3 bad.
// - A slow count above `totalbadDelayCounter` or a missed count above `totalErrorCounter`, or no
//   network: the `Loading` panel, then the link is lost: the no-internet look, the connection
//   closed, `GamePlay` and then `Internet` shown. It never reconnects by itself: the game
//   connection's poll does, and the next connect starts the monitor afresh.
// - Heartbeat requests and replies are never logged.

#include <cstdint>
#include <memory>
#include <vector>

#include "tolvi/core/ref.h"
#include "tolvi/core/single_component.h"
#include "tolvi/gamenet/graded_heartbeat.h"
#include "tolvi/ui/image.h"
#include "tolvi/ui/sprite.h"

namespace Blackjack {

// The indicator's looks.
enum class NetworkLook { None, Fast, Medium, Bad, NoInternet };

class HeartBeat : public tolvi::core::SingleComponent<HeartBeat, tolvi::core::InstancePolicy::LastWins> {
  tolvi::gamenet::GradedHeartbeat heartbeat_{tolvi::core::Engine::current()};

 public:
  HeartBeat();

  static HeartBeat* instance() { return current(); }

  static inline bool isPongReceived = false;

  // Set in the scene.
  tolvi::core::Ref<tolvi::ui::Image> networkIcone;
  std::shared_ptr<tolvi::ui::Sprite> fastNetwork, mediumNetwork, badNetowrk, noInternet;
  bool checkInternetWithHeartBeat = true;
  int PING_INTERVAL = 1;
  int firstRequestDelay = 2;
  int totalErrorCounter = 2;
  int totalbadDelayCounter = 3;
  std::vector<int>& PongTimer = heartbeat_.settings.grading.thresholds;

  // The monitor's state under the game's names.
  bool& needToCheckInternet = heartbeat_.mayGoOn;
  int& badDelayCounter = heartbeat_.slow;
  int& errorCounter = heartbeat_.missed;
  std::int64_t& pingTime = heartbeat_.pingTime;
  std::int64_t& timeDelay = heartbeat_.lastDelay;
  std::int64_t& pongTime = heartbeat_.pongTime;
  std::vector<std::int64_t>& timeDelayList = heartbeat_.delays;

  NetworkLook shownLook = NetworkLook::None;

  void CheckInternetWithPINGPONG();
  void StopCheckInternet();
  void OnReceiveHB();
  void NoInternetConnection();
  void ShowNoInternet();
  bool running() const { return heartbeat_.running(); }

 private:
  void SetNetWorkIndiCatorOnError(int n);
  void show(NetworkLook look);
};

}  // namespace Blackjack
